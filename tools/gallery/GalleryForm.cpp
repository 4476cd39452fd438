#include "tools/gallery/GalleryForm.h"

namespace {

constexpr int kMargin = 8;
constexpr int kListWidth = 208;
constexpr int kItemHeight = 24;
constexpr int kPageLeft = kMargin + kListWidth + kMargin;

// Builds the page; the message of what the builder threw, or "" when it did not.
AnsiString BuildFailureOf(const TGalleryPage& Page, TWinControl* Panel) {
  try {
    Page.Build(Panel);
    return "";
  } catch (const Exception& E) {
    return E.Message().empty() ? AnsiString("an error without a message") : E.Message();
  } catch (const std::exception& E) {
    return E.what();
  } catch (...) {
    return "an unknown exception";
  }
}

}  // namespace

TGalleryForm::TGalleryForm(TComponent* Owner) : TForm(Owner) {
  SetCaption("Component gallery");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, kWidth, kHeight);
  const int clientHeight = kHeight - 2 * kFrameWidth - kCaptionHeight;

  FList = new TListBox(this);
  FList->SetParent(this);
  FList->SetBounds(kMargin, kMargin, kListWidth, clientHeight - 2 * kMargin);
  FList->SetStyle(lbOwnerDrawFixed);
  FList->SetItemHeight(kItemHeight);
  FList->OnDrawItem = [this](TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
    DrawListItem(Index, Rect, State);
  };
  FList->OnClick = [this](TObject*) { RequestPage(FList->ItemIndex()); };

  FTitle = NewLabel(this, kPageLeft, kMargin, "");
  FTitle->Font()->SetSize(14);
  FTitle->Font()->SetStyle({fsBold});
  FWhat = NewLabel(this, kPageLeft, kMargin + 32, "");
  FTry = NewLabel(this, kPageLeft, kMargin + 50, "");
  FTry->Font()->SetColor(clNavy);
  SetActiveControl(FList);
  SetPages(GalleryPages());
}

void TGalleryForm::SetPages(const std::vector<TGalleryPage>& Pages) {
  ClearPage();
  FPages = Pages;
  FList->Items()->Clear();
  for (const TGalleryPage& page : FPages) FList->Items()->Add(page.Title);
}

void TGalleryForm::ClearPage() {
  // A window of the page may be the active one: freed, it hands the activation to the topmost
  // other form, the gallery, whose list goes on taking the arrow keys.
  delete FPage;  // and with it every control and window the page made
  FPage = nullptr;
  FCurrent = -1;
  FFailure.clear();
}

void TGalleryForm::DrawListItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* canvas = FList->Canvas();
  const bool selected = State.Contains(odSelected);
  canvas->Brush->SetColor(selected ? clHighlight : clWindow);
  canvas->Font->SetColor(selected ? clHighlightText : clWindowText);
  canvas->FillRect(Rect);
  const int top = Rect.Top + (kItemHeight - canvas->TextHeight("0")) / 2;
  canvas->TextOut(Rect.Left + 6, top, IntToStr(Index + 1));
  canvas->TextOut(Rect.Left + 30, top, FList->Items()->Strings(Index));
}

TPanel* TGalleryForm::NewPagePanel() {
  const int clientHeight = kHeight - 2 * kFrameWidth - kCaptionHeight;
  auto* panel = new TPanel(this);
  panel->SetParent(this);
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(kPageLeft, clientHeight - kMargin - kPageHeight, kPageWidth, kPageHeight);
  return panel;
}

void TGalleryForm::ShowPage(int Index) {
  if (Index < 0 || Index >= PageCount()) return;
  const TGalleryPage& page = FPages[static_cast<size_t>(Index)];
  ClearPage();
  FCurrent = Index;
  FList->SetItemIndex(Index);
  FTitle->SetCaption(page.Title);
  FWhat->SetCaption(page.What);
  FTry->SetCaption(page.Try);

  FPage = NewPagePanel();
  FFailure = BuildFailureOf(page, FPage);
  FocusControl(FList);  // the arrow keys go on switching pages, whatever the page focused
  if (FFailure.empty()) return;
  // What the builder made so far goes; the page says why it is empty.
  delete FPage;
  FPage = NewPagePanel();
  TLabel* failed = NewLabel(FPage, 16, 16, "This page could not be built: " + FFailure);
  failed->Font()->SetColor(clMaroon);
  FocusControl(FList);
}

void TGalleryForm::ShowRequestedPage() {
  if (FRequested < 0) return;
  const int index = FRequested;
  FRequested = -1;
  if (index != FCurrent) ShowPage(index);
}
