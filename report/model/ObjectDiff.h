#pragma once

#include <memory>
#include <string>

namespace quitanza::report {

class Component;

// A source object's properties that WriteDifferences compares, read once: a
// source copy stays as it was made while prepared objects are stored against
// it, and a batch stores every receipt's objects against the same copies.
class DiffSource {
public:
  explicit DiffSource(const Component& source);
  ~DiffSource();
  DiffSource(const DiffSource&) = delete;
  DiffSource& operator=(const DiffSource&) = delete;

  struct Values;
  const Values& Read() const { return *m_values; }

private:
  std::unique_ptr<const Values> m_values;
};

// Replaces `out` by the attributes in which `object` differs from `source`, its copy
// among the prepared pages' source objects, as UTF-8 attribute text: bounds in
// the compact forms l, t, w, h, then the properties of the object's class that
// prepared pages record (booleans as 1 and 0, enumerations as ordinals), and
// always a memo's text as u and a picture's ImageIndex. Rebuilding the object
// from the source's text followed by this text gives the object back.
void WriteDifferences(std::string& out, const Component& object, const DiffSource& source);

}  // namespace quitanza::report
