// The names that descriptions may use for colours, cursors and charsets. Where two names share
// a value (clSilver and clLtGray), the first is the one written.
#include "platform/controls/ControlTypes.h"
#include "platform/forms/Published.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"

// The order of the rows matters: both names of a shared value can be read, but moving clLtGray
// above clSilver would change which name is written for it. A new alias therefore belongs below
// the name that should appear in written descriptions.
const TIdentTable& ColorIdents() {
  // Built on the first call and kept until the program exits, so every caller gets a reference to
  // the same table and may hold on to it. Because it is built on demand, a static initialiser in
  // another file can call this without depending on the order in which files are initialised.
  static const TIdentTable table{{
      {"clBlack", clBlack},
      {"clMaroon", clMaroon},
      {"clGreen", clGreen},
      {"clOlive", clOlive},
      {"clNavy", clNavy},
      {"clPurple", clPurple},
      {"clTeal", clTeal},
      {"clGray", clGray},
      {"clSilver", clSilver},
      {"clRed", clRed},
      {"clLime", clLime},
      {"clYellow", clYellow},
      {"clBlue", clBlue},
      {"clFuchsia", clFuchsia},
      {"clAqua", clAqua},
      {"clWhite", clWhite},
      {"clLtGray", clLtGray},
      {"clDkGray", clDkGray},
      {"clMoneyGreen", clMoneyGreen},
      {"clSkyBlue", clSkyBlue},
      {"clCream", clCream},
      {"clMedGray", clMedGray},
      {"clScrollBar", clScrollBar},
      {"clBackground", clBackground},
      {"clActiveCaption", clActiveCaption},
      {"clInactiveCaption", clInactiveCaption},
      {"clMenu", clMenu},
      {"clWindow", clWindow},
      {"clWindowFrame", clWindowFrame},
      {"clMenuText", clMenuText},
      {"clWindowText", clWindowText},
      {"clCaptionText", clCaptionText},
      {"clActiveBorder", clActiveBorder},
      {"clInactiveBorder", clInactiveBorder},
      {"clAppWorkSpace", clAppWorkSpace},
      {"clHighlight", clHighlight},
      {"clHighlightText", clHighlightText},
      {"clBtnFace", clBtnFace},
      {"clBtnShadow", clBtnShadow},
      {"clGrayText", clGrayText},
      {"clBtnText", clBtnText},
      {"clInactiveCaptionText", clInactiveCaptionText},
      {"clBtnHighlight", clBtnHighlight},
      {"cl3DDkShadow", cl3DDkShadow},
      {"cl3DLight", cl3DLight},
      {"clInfoText", clInfoText},
      {"clInfoBk", clInfoBk},
      {"clHotLight", clHotLight},
      {"clGradientActiveCaption", clGradientActiveCaption},
      {"clGradientInactiveCaption", clGradientInactiveCaption},
      {"clMenuHighlight", clMenuHighlight},
      {"clMenuBar", clMenuBar},
      {"clNone", clNone},
      {"clDefault", clDefault},
  }};
  return table;
}

// Works like ColorIdents, including the rule on order: crSizeAll stands before crSize, so if the
// two constants are equal, crSizeAll is the name written.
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

// Maps charset names to the numbers Windows uses for them, so RUSSIAN_CHARSET in a description
// stands for 204. Four rows take their value from a named constant and the others spell the number
// out.
const TIdentTable& CharsetIdents() {
  // The spelled-out numbers all differ from one another, so among those rows the order does not
  // decide which name is written. A changed number would make existing descriptions select another
  // charset without any error.
  static const TIdentTable table{{
      {"ANSI_CHARSET", ANSI_CHARSET},
      {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"SYMBOL_CHARSET", SYMBOL_CHARSET},
      {"MAC_CHARSET", 77},
      {"SHIFTJIS_CHARSET", 128},
      {"HANGEUL_CHARSET", 129},
      {"JOHAB_CHARSET", 130},
      {"GB2312_CHARSET", 134},
      {"CHINESEBIG5_CHARSET", 136},
      {"GREEK_CHARSET", 161},
      {"TURKISH_CHARSET", 162},
      {"VIETNAMESE_CHARSET", 163},
      {"HEBREW_CHARSET", 177},
      {"ARABIC_CHARSET", 178},
      {"BALTIC_CHARSET", 186},
      {"RUSSIAN_CHARSET", 204},
      {"THAI_CHARSET", 222},
      {"EASTEUROPE_CHARSET", 238},
      {"OEM_CHARSET", OEM_CHARSET},
  }};
  return table;
}
