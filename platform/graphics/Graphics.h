// The graphics room: colours, bitmaps, canvases, fonts, pictures, image lists, text and edge
// drawing, BMP, PNG and animated PNG files.
#pragma once

#include "platform/graphics/Apng.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/GraphicsRegistration.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TColor.h"
#include "platform/graphics/TFont.h"
#include "platform/graphics/TGraphic.h"
#include "platform/graphics/TPicture.h"
