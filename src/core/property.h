#pragma once

// A read/write accessor pair named like the field with a capital first letter:
//   SS_PROPERTY(ElectricalWires, electricalWires)
// declares `ElectricalWires()` reading and `ElectricalWires(value)` writing the field unchanged.
#define SS_PROPERTY(Name, field)     \
  decltype(field) Name() const {     \
    return field;                    \
  }                                  \
  void Name(decltype(field) value) { \
    field = value;                   \
  }
