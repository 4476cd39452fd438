object Form2: TForm2
  Left = 440
  Top = 240
  Width = 646
  Height = 430
  Position = poScreenCenter
  Caption = 'Hello'
  Color = 33023
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnClose = FormClose
  OnShow = FormShow
  object Label1: TLabel
    Left = 0
    Top = 0
    Width = 638
    Height = 29
    Align = alTop
    Alignment = taCenter
    Caption = 'Advertisement for Quendra'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -24
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object UrlLabel1: TUrlLabel
    Left = 40
    Top = 224
    Width = 52
    Height = 13
    Cursor = 5
    Caption = 'Homepage'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clBlue
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsUnderline]
    ParentFont = False
    URL = 'https://www.example.com/'
  end
  object BitBtn1: TBitBtn
    Left = 16
    Top = 344
    Width = 145
    Height = 41
    TabOrder = 0
    Kind = bkClose
  end
  object Memo1: TMemo
    Left = 32
    Top = 72
    Width = 553
    Height = 137
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    Lines.Strings = (
      'Quendra keeps your notes, tasks and plans together in one place.'
      'Write them down, sort them, and find any of them again in a moment.'
      'Everything is kept in plain files that stay yours.'
      'It starts in a blink and runs on old machines as well as on new ones.'
      'Try it for thirty days without registering.'
      'Made by the makers of Trevalo.'
      'See the homepage below for more.')
    ParentFont = False
    TabOrder = 1
  end
  object Trevalo1: TTrevalo
    Typ = 0
  end
end
