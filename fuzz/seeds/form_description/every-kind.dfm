object Fuzz1: TFuzzForm
  Tag = 3
  Size = -12
  Caption = 'It'#39's a '#200'form' + ' joined'
  OnPing = Ping
  object First: TFuzzNode
    Cursor = crHand
    Shade = clRed
    Shown = False
    Shape = fsStar
    Marks = [fmBold, fmStrikeOut]
    Pen.Width = 3
    Pen.Shape = fsSquare
    Items.Strings = (
      'one'
      ''
      'three')
    Data = {
      00FF7F80}
    Link = Second
    Order = 2
    OnPing = Pong
    object Inner: TFuzzNode
      Shade = 255
      Link = Fuzz1
      Order = 1
    end
  end
  object Second: TFuzzNode
    Caption = 'hidden'
  end
end
