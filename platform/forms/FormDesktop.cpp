#include "platform/forms/FormDesktop.h"

#include "platform/forms/AppIcon.h"

backend::WindowKind WindowKindOf(TFormBorderStyle Style) {
  switch (Style) {
    case bsDialog:
      return backend::WindowKind::Dialog;
    case bsToolWindow:
    case bsSizeToolWin:
      return backend::WindowKind::Utility;
    default:
      return backend::WindowKind::Normal;
  }
}

std::vector<backend::Image> ApplicationIcons() {
  std::vector<backend::Image> icons;
  for (int size : ApplicationIconSizes()) icons.push_back(ApplicationIcon(size));
  return icons;
}
