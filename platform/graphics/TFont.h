// TFont: the description of a text face (name, size, style, colour, charset). Glyphs come from
// FreeType through fontconfig (FontEngine.h); a TFont itself only holds the settings and tells
// its OnChange listener when one of them changes.
//
// Size is in points at 96 dots per inch; Height is in pixels. A negative Height is the
// character (em) height, a positive one the cell height (ascent + descent). Setting Size sets
// Height := -MulDiv(Size, 96, 72), and Size reads back as -MulDiv(Height, 72, 96).
#pragma once

#include "platform/graphics/TColor.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Sets.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };

using TFontCharset = unsigned char;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset OEM_CHARSET = 255;

class TFont : public TPersistent {
 public:
  TFont();
  ~TFont() override;

  void Assign(TPersistent* Source) override;

  const AnsiString& Name() const { return FName; }
  void SetName(const AnsiString& Value);
  int Size() const;
  void SetSize(int Value);
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset Value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  int PixelsPerInch() const { return 96; }

  // True when every setting equals those of Other (for "assigning an equal font" checks).
  bool Equals(const TFont& Other) const;

  TNotifyEvent OnChange;

 protected:
  void Changed();

 private:
  AnsiString FName = "MS Sans Serif";
  int FHeight = -11;  // 8 points at 96 dpi
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
};
