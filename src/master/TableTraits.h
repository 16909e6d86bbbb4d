#pragma once

#include "master/DBNames.h"
#include "master/Records.h"

namespace VL {

// A table's `Record` type and, if it is searched by one, its `KEY` column.
template <DBNames TABLE>
struct TableTraits;

#define VL_KEYED_TRAITS(name, Type, key)    \
  template <>                               \
  struct TableTraits<DBNames::name> {       \
    using Record = Type;                    \
    static constexpr auto KEY = &Type::key; \
  };
#define VL_PLAIN_TRAITS(name, Type)   \
  template <>                         \
  struct TableTraits<DBNames::name> { \
    using Record = Type;              \
  };
VL_MASTER_TABLES(VL_KEYED_TRAITS, VL_PLAIN_TRAITS, VL_PLAIN_TRAITS)
#undef VL_KEYED_TRAITS
#undef VL_PLAIN_TRAITS

template <DBNames TABLE>
using RecordOf = typename TableTraits<TABLE>::Record;

}  // namespace VL
