object ResourceForm: TResourceForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'From a resource'
  OnShow = FormShow
  object Sample1: TSample
    Left = 8
    Top = 8
    Width = 50
    Height = 20
    Count = 7
  end
end
