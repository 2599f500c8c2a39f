#include "report/model/ObjectDiff.h"

#include "report/format/Float.h"
#include "report/format/XMLEscape.h"
#include "report/model/Band.h"
#include "report/model/MemoView.h"
#include "report/model/PictureView.h"
#include "report/model/ShapeView.h"
#include "report/model/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace quitanza::report {

using namespace platform;

namespace {

constexpr long double kFloatTolerance = 0.0001L;

// An object whose properties are recorded: the stored object itself (the
// first of a class's holders) or a sub-object reached from another holder.
struct DiffHolder {
  int Parent = -1;
  const PropInfo* Sub = nullptr;
};
// More than a class has: the object, its font, frame and frame lines, format, highlight.
constexpr std::size_t MaxHolders = 16;

// One recorded property and the holder it is read from.
struct DiffField {
  int Holder = 0;
  const PropInfo* Property = nullptr;
  std::string Attribute;  // ' Name="'
  bool FontPart = false;  // recorded only for objects with their own font
};

// What is recorded of the objects of one class.
struct ClassDiff {
  std::vector<DiffHolder> Holders{DiffHolder{}};
  std::vector<DiffField> BeforeText;  // a memo's text goes between the two
  std::vector<DiffField> AfterText;
  bool IsBand = false;     // its top is always recorded
  bool IsMemo = false;     // its text is
  bool IsPicture = false;  // its picture's index and transparency are
};

constexpr std::string_view kCommon[] = {
    "Visible", "Font.Name", "Font.Size", "Font.Color", "Font.Style", "Font.Charset", "ParentFont", "Tag"};
constexpr std::string_view kView[] = {
    "BrushStyle", "Align", "Color", "Frame.Color", "Frame.DropShadow", "Frame.ShadowColor", "Frame.ShadowWidth",
    "Frame.Style", "Frame.Typ", "Frame.Width", "Frame.LeftLine.Color", "Frame.LeftLine.Style",
    "Frame.LeftLine.Width", "Frame.TopLine.Color", "Frame.TopLine.Style", "Frame.TopLine.Width",
    "Frame.RightLine.Color", "Frame.RightLine.Style", "Frame.RightLine.Width", "Frame.BottomLine.Color",
    "Frame.BottomLine.Style", "Frame.BottomLine.Width", "Cursor", "Printable", "TagStr", "URL"};
constexpr std::string_view kMemoBeforeText[] = {
    "AutoWidth", "CharSpacing", "GapX", "GapY", "HAlign", "Highlight.Active", "LineSpacing", "UseDefaultCharset"};
constexpr std::string_view kMemoAfterText[] = {
    "ParagraphGap", "FirstParaBreak", "LastParaBreak", "Rotation", "RTLReading", "Underlines", "VAlign", "WordWrap",
    "DisplayFormat.DecimalSeparator", "DisplayFormat.FormatStr", "DisplayFormat.Kind",
    "DisplayFormat.ThousandSeparator"};
constexpr std::string_view kShape[] = {"Shape"};

int HolderIndex(std::vector<DiffHolder>& holders, int parent, const PropInfo* sub)
{
  for (std::size_t i = 1; i < holders.size(); ++i) {
    if (holders[i].Parent == parent && holders[i].Sub == sub)
      return int(i);
  }
  if (holders.size() == MaxHolders)
    throw std::logic_error("a class records properties of more sub-objects than stored objects are compared on");
  holders.push_back({parent, sub});
  return int(holders.size() - 1);
}

// Properties the class does not publish are left out: reading could not set them.
void AddFields(std::vector<DiffHolder>& holders, std::vector<DiffField>& fields, const PropTable& table,
               std::span<const std::string_view> names)
{
  for (std::string_view name : names) {
    DiffField field;
    const PropTable* current = &table;
    std::size_t start = 0;
    for (;;) {
      const std::size_t dot = name.find('.', start);
      const std::string_view segment = name.substr(start, dot == std::string_view::npos ? dot : dot - start);
      const PropInfo* property =
          current ? current->Find(QByteArrayView(segment.data(), static_cast<qsizetype>(segment.size()))) : nullptr;
      if (!property || dot == std::string_view::npos) {
        field.Property = property;
        break;
      }
      field.Holder = HolderIndex(holders, field.Holder, property);
      current = property->SubTable;
      start = dot + 1;
    }
    if (!field.Property)
      continue;
    field.Attribute = " " + std::string(name) + "=\"";
    field.FontPart = name.starts_with("Font.");
    fields.push_back(std::move(field));
  }
}

ClassDiff MakeClassDiff(const Component& object)
{
  const PropTable& table = object.Props();
  ClassDiff diff;
  diff.IsBand = dynamic_cast<const Band*>(&object) != nullptr;
  diff.IsMemo = dynamic_cast<const CustomMemoView*>(&object) != nullptr;
  diff.IsPicture = dynamic_cast<const PictureView*>(&object) != nullptr;
  AddFields(diff.Holders, diff.BeforeText, table, kCommon);
  if (!dynamic_cast<const View*>(&object))
    return diff;
  AddFields(diff.Holders, diff.BeforeText, table, kView);
  if (diff.IsMemo) {
    AddFields(diff.Holders, diff.BeforeText, table, kMemoBeforeText);
    AddFields(diff.Holders, diff.AfterText, table, kMemoAfterText);
  } else if (dynamic_cast<const ShapeView*>(&object)) {
    AddFields(diff.Holders, diff.BeforeText, table, kShape);
  }
  return diff;
}

// Every stored object asks; what its class records is worked out once.
const ClassDiff& ClassDiffOf(const Component& object)
{
  static std::mutex mutex;
  static std::unordered_map<std::type_index, ClassDiff> diffs;
  const std::lock_guard lock(mutex);
  const std::type_index type(typeid(object));
  auto found = diffs.find(type);
  if (found == diffs.end())
    found = diffs.emplace(type, MakeClassDiff(object)).first;
  return found->second;
}

void AppendInteger(std::string& out, qint64 value)
{
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendDiffFloat(std::string& out, long double value) { AppendFloat(out, value, DecimalSeparator()); }

void AppendFloatIfChanged(std::string& out, const char* attribute, long double value, long double original,
                          bool always = false)
{
  if (!always && std::fabs(value - original) <= kFloatTolerance)
    return;
  out.append(attribute);
  AppendDiffFloat(out, value);
  out.push_back('"');
}

// One recorded property's value, as read from a source object.
struct FieldValue {
  qint64 Ordinal = 0;
  long double Float = 0;
  QString Text;
};

// One object's holders, each reached the first time a field needs it.
class Holders {
public:
  Holders(const ClassDiff& diff, const void* object) : m_holders(diff.Holders) { m_objects[0] = object; }

  const void* Of(const DiffField& field) { return Get(field.Holder); }

private:
  const void* Get(int index)
  {
    const void*& object = m_objects[std::size_t(index)];
    if (!object) {
      const DiffHolder& holder = m_holders[std::size_t(index)];
      object = holder.Sub->Sub(const_cast<void*>(Get(holder.Parent)));
    }
    return object;
  }

  const std::vector<DiffHolder>& m_holders;
  std::array<const void*, MaxHolders> m_objects{};
};

FieldValue ReadField(const DiffField& field, Holders& holders)
{
  const void* object = holders.Of(field);
  const PropInfo& property = *field.Property;
  FieldValue value;
  switch (property.Kind) {
  case PropKind::Integer:
  case PropKind::Enum:
  case PropKind::Boolean:
  case PropKind::Set:
    value.Ordinal = property.GetOrd(object);
    break;
  case PropKind::Float:
    value.Float = property.GetFloat(object);
    break;
  case PropKind::String:
    value.Text = property.GetStr(object);
    break;
  default:
    break;
  }
  return value;
}

std::vector<FieldValue> ReadFields(const std::vector<DiffField>& fields, Holders& holders)
{
  std::vector<FieldValue> values;
  values.reserve(fields.size());
  for (const DiffField& field : fields)
    values.push_back(ReadField(field, holders));
  return values;
}

void AppendField(std::string& out, const DiffField& field, Holders& holders, const FieldValue& source)
{
  const void* object = holders.Of(field);
  const PropInfo& property = *field.Property;
  switch (property.Kind) {
  case PropKind::Integer:
  case PropKind::Enum:
  case PropKind::Boolean:
  case PropKind::Set: {
    const qint64 value = property.GetOrd(object);
    if (value == source.Ordinal)
      return;
    out.append(field.Attribute);
    AppendInteger(out, value);
    break;
  }
  case PropKind::Float: {
    const long double value = property.GetFloat(object);
    if (std::fabs(value - source.Float) <= kFloatTolerance)
      return;
    out.append(field.Attribute);
    AppendDiffFloat(out, value);
    break;
  }
  case PropKind::String: {
    const QString value = property.GetStr(object);
    if (value == source.Text)
      return;
    out.append(field.Attribute);
    AppendXMLUtf8(out, value);
    break;
  }
  default:
    return;
  }
  out.push_back('"');
}

void AppendFields(std::string& out, const std::vector<DiffField>& fields, const Component& object,
                  Holders& holders, const std::vector<FieldValue>& source)
{
  const bool ownFont = !object.ParentFont();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!fields[i].FontPart || ownFont)
      AppendField(out, fields[i], holders, source[i]);
  }
}

void AppendPictureFields(std::string& out, const PictureView& picture)
{
  out.append(" ImageIndex=\"");
  AppendInteger(out, picture.ImageIndex);
  out.push_back('"');
  if (picture.Transparent())
    out.append(" Transparent=\"1\"");
  if (picture.TransparentColor != clWhite) {
    out.append(" TransparentColor=\"");
    AppendInteger(out, picture.TransparentColor);
    out.push_back('"');
  }
}

}  // namespace

struct DiffSource::Values {
  const ClassDiff* Diff = nullptr;
  long double Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<FieldValue> BeforeText;
  std::vector<FieldValue> AfterText;
};

DiffSource::DiffSource(const Component& source)
{
  auto values = std::make_unique<Values>();
  values->Diff = &ClassDiffOf(source);
  values->Left = source.Left();
  values->Top = source.Top();
  values->Width = source.Width();
  values->Height = source.Height();
  Holders holders(*values->Diff, &source);
  values->BeforeText = ReadFields(values->Diff->BeforeText, holders);
  values->AfterText = ReadFields(values->Diff->AfterText, holders);
  m_values = std::move(values);
}

DiffSource::~DiffSource() = default;

// The object is of its source's class: its source copy was made by the
// factory of the class of the object it was copied from.
void WriteDifferences(std::string& out, const Component& object, const DiffSource& source)
{
  out.clear();
  const DiffSource::Values& from = source.Read();
  const ClassDiff& diff = *from.Diff;
  AppendFloatIfChanged(out, " l=\"", object.Left(), from.Left);
  AppendFloatIfChanged(out, " t=\"", object.Top(), from.Top, diff.IsBand);
  AppendFloatIfChanged(out, " w=\"", object.Width(), from.Width);
  AppendFloatIfChanged(out, " h=\"", object.Height(), from.Height);
  Holders holders(diff, &object);
  AppendFields(out, diff.BeforeText, object, holders, from.BeforeText);
  if (diff.IsMemo) {
    out.append(" u=\"");
    AppendXMLUtf8(out, JoinLines(static_cast<const CustomMemoView&>(object).Lines()));
    out.push_back('"');
  } else if (diff.IsPicture) {
    AppendPictureFields(out, static_cast<const PictureView&>(object));
  }
  AppendFields(out, diff.AfterText, object, holders, from.AfterText);
  // The text starts with a space only between attributes.
  if (!out.empty() && out.front() == ' ')
    out.erase(0, 1);
}

}  // namespace quitanza::report
