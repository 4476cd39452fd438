object Form1: TForm1
  Left = 200
  Top = 219
  Width = 670
  Height = 407
  Caption = 'Trevalo form'
  Color = 4259584
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnClose = FormClose
  OnShow = FormShow
  object Label1: TLabel
    Left = 256
    Top = 168
    Width = 12
    Height = 24
    Caption = '0'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 328
    Top = 160
    Width = 317
    Height = 20
    Caption = 'Typ 0 means a random over all 54 types'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label3: TLabel
    Left = 328
    Top = 240
    Width = 48
    Height = 20
    Caption = 'Steps'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label4: TLabel
    Left = 232
    Top = 248
    Width = 34
    Height = 24
    Caption = '100'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -19
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Button1: TButton
    Left = 32
    Top = 152
    Width = 185
    Height = 57
    Caption = 'Show window with typ'
    TabOrder = 0
    OnClick = Button1Click
  end
  object UpDown1: TUpDown
    Left = 280
    Top = 152
    Width = 33
    Height = 49
    Min = 0
    Max = 54
    Position = 0
    TabOrder = 1
    Wrap = False
    OnChangingEx = UpDown1ChangingEx
  end
  object Memo1: TMemo
    Left = 32
    Top = 8
    Width = 577
    Height = 105
    Lines.Strings = (
      'It'#39's so easy to use,'
      'simply call  Trevalo1->Show in the show event of a form and'
      'Trevalo1->Close in the close event of a form.'
      'You can choose between 54 types via a property typ.'
      ''
      'The best, all is free, even source.')
    ReadOnly = True
    TabOrder = 2
  end
  object UpDown2: TUpDown
    Left = 280
    Top = 232
    Width = 33
    Height = 49
    Min = 5
    Max = 200
    Increment = 5
    Position = 100
    TabOrder = 3
    Wrap = False
    OnChangingEx = UpDown2ChangingEx
  end
  object Trevalo1: TTrevalo
    Typ = 1
  end
end
