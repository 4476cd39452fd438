object HelloForm: THelloForm
  Left = 100
  Top = 100
  Width = 480
  Height = 320
  Caption = 'Hello, components'
  object Gradient1: TGradient
    Left = 0
    Top = 0
    Width = 472
    Height = 293
    Align = alClient
  end
  object ListSwap1: TListSwap
    Left = 40
    Top = 40
    Width = 392
    Height = 200
    Items1.Strings = (
      'one'
      'two'
      'three'
      'four'
      'five')
  end
end
