#pragma once

#include <string>
#include <utility>
#include <vector>

namespace VL {

// A text column. An absent text reads as an empty one, and remembers that it was absent.
class MasterText : public std::string {
 public:
  MasterText() = default;
  MasterText(std::string text) : std::string(std::move(text)), _isPresent(true) {}
  MasterText(const char* text) : MasterText(std::string(text)) {}

  bool IsAbsent() const { return !_isPresent; }

 private:
  bool _isPresent = false;
};

// Rows of a table. They stay valid for as long as the store lives, even when their table is loaded again.
template <class Record>
using Rows = std::vector<const Record*>;

}  // namespace VL

// Declares a record from its columns, `(type, name) (type, name) ...`, in their stored order. That one list gives the
// members and `EachColumn`, through which the record is read, written and filled from JSON.
// clang-format off
#define VL_MASTER_RECORD(Name, columns)                    \
  struct Name {                                            \
    VL_COLUMNS_END(VL_MEMBER_A columns)                    \
    template <class Row, class Visitor>                    \
    static void EachColumn(Row& row, Visitor& visit) {     \
      VL_COLUMNS_END(VL_VISIT_A columns)                   \
    }                                                      \
  }

// A macro cannot call itself, so two take turns along the list, and the one left over is pasted into an empty one.
#define VL_MEMBER_A(type, name) type name{}; VL_MEMBER_B
#define VL_MEMBER_B(type, name) type name{}; VL_MEMBER_A
#define VL_MEMBER_A_END
#define VL_MEMBER_B_END
#define VL_VISIT_A(type, name) visit(#name, row.name); VL_VISIT_B
#define VL_VISIT_B(type, name) visit(#name, row.name); VL_VISIT_A
#define VL_VISIT_A_END
#define VL_VISIT_B_END
#define VL_COLUMNS_END(...) VL_COLUMNS_PASTE(__VA_ARGS__)
#define VL_COLUMNS_PASTE(...) __VA_ARGS__##_END
// clang-format on
