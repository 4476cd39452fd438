// The names that descriptions may use for cursors.
#include "platform/controls/ControlsRegistration.h"

#include "platform/controls/ControlTypes.h"

const TIdentTable& CursorIdents() {
  static const TIdentTable table{{
      {"crDefault", crDefault},     {"crNone", crNone},
      {"crArrow", crArrow},         {"crCross", crCross},
      {"crIBeam", crIBeam},         {"crSizeAll", crSizeAll},
      {"crSize", crSize},           {"crSizeNESW", crSizeNESW},
      {"crSizeNS", crSizeNS},       {"crSizeNWSE", crSizeNWSE},
      {"crSizeWE", crSizeWE},       {"crUpArrow", crUpArrow},
      {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
      {"crNoDrop", crNoDrop},       {"crHSplit", crHSplit},
      {"crVSplit", crVSplit},       {"crMultiDrag", crMultiDrag},
      {"crSQLWait", crSQLWait},     {"crNo", crNo},
      {"crAppStart", crAppStart},   {"crHelp", crHelp},
      {"crHandPoint", crHandPoint},
  }};
  return table;
}
