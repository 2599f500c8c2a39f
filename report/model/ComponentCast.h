#pragma once

#include "report/model/Component.h"

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace quitanza::report {

// dynamic_cast for the places that ask it of every object of every page
// prepared or exported. The answer depends only on the object's class, and a
// report has a handful of classes, so it is worked out once per class and then
// found by the class's type_info; a deep hierarchy made each real cast cost
// hundreds of instructions. Each thread keeps its own answers.
template <class Target, class Source>
Target* ComponentCast(Source* object)
{
  static_assert(std::is_base_of_v<Component, std::remove_const_t<Source>>, "for report objects only");
  using Byte = std::conditional_t<std::is_const_v<Source>, const char, char>;
  constexpr std::ptrdiff_t notTarget = std::numeric_limits<std::ptrdiff_t>::min();
  if (object == nullptr)
    return nullptr;
  // Where the Target part of an object of each class lies from its start.
  thread_local std::vector<std::pair<const std::type_info*, std::ptrdiff_t>> offsets;
  const std::type_info* type = &typeid(*object);
  for (const auto& [known, offset] : offsets) {
    if (known == type)
      return offset == notTarget ? nullptr : reinterpret_cast<Target*>(reinterpret_cast<Byte*>(object) + offset);
  }
  Target* target = dynamic_cast<Target*>(object);
  offsets.emplace_back(type, target == nullptr ? notTarget : reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(object));
  return target;
}

}  // namespace quitanza::report
