// The gallery's window "Component gallery" (960 x 640): the list of pages on the left; on the
// right the page's title, a line on what it does and one on what to try, and the 720 x 520 page
// that the component's builder fills. Arrow keys and clicks in the list switch pages.
//
// Showing a page frees the one before it with everything its builder made, the windows it
// opened included. A switch asked for while a handler runs (a click in the list, a tour's
// timer) waits until the loop is back at the top (ShowRequestedPage), because a handler of the
// old page may still be on the stack, waiting in a loop of its own.
#pragma once

#include <vector>

#include "platform/forms/Forms.h"
#include "platform/stdctrls/StdCtrls.h"
#include "tools/gallery/GalleryPages.h"

class TGalleryForm : public TForm {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;
  static constexpr int kPageWidth = 720;
  static constexpr int kPageHeight = 520;

  explicit TGalleryForm(TComponent* Owner);

  // The pages of the list (GalleryPages() unless a program or test chose others).
  void SetPages(const std::vector<TGalleryPage>& Pages);

  int PageCount() const { return static_cast<int>(FPages.size()); }
  const TGalleryPage& PageInfo(int Index) const { return FPages.at(static_cast<size_t>(Index)); }
  // The page shown (0-based), -1 before the first.
  int CurrentPage() const { return FCurrent; }
  TWinControl* Page() const { return FPage; }
  // Builds and shows page Index now. A builder that throws leaves its message on the page and
  // in BuildFailure (empty after a page that was built).
  void ShowPage(int Index);
  const AnsiString& BuildFailure() const { return FFailure; }
  // Frees the page shown, if any, with everything it made; the activation its windows had
  // passes back to the gallery.
  void ClearPage();

  // Asks for page Index; ShowRequestedPage shows it.
  void RequestPage(int Index) { FRequested = Index; }
  // Shows the page asked for, if any; the program's loop calls it between messages.
  void ShowRequestedPage();

 private:
  TPanel* NewPagePanel();
  void DrawListItem(int Index, TRect Rect, TOwnerDrawState State);

  std::vector<TGalleryPage> FPages;
  TListBox* FList = nullptr;
  TLabel* FTitle = nullptr;
  TLabel* FWhat = nullptr;
  TLabel* FTry = nullptr;
  TPanel* FPage = nullptr;
  int FCurrent = -1;
  int FRequested = -1;
  AnsiString FFailure;
};
