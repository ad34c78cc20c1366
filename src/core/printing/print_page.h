#pragma once
// The combined print page (the three tables, the graphs' print copies, the
// conclusions) as a Scene, and where the preview window shows and prints it.
#include <array>

#include "motion/motion_record.h"
#include "shared_images.h"
#include "scene/scene.h"

namespace quivela::printing {

// The shared image that holds the composed page.
inline constexpr int kPageImage = ImagePage;

// The preview window's client size at creation.
inline constexpr int kPreviewWidth = 523;
inline constexpr int kPreviewHeight = 367;

// A table shows at most this many rows on the page (one fewer for velocities,
// two fewer for accelerations).
inline constexpr int kPageRows = 15;

inline constexpr Font kTitleFont{14, true, false};
inline constexpr Font kTableFont{8, true, false};
inline constexpr Font kConclusionFont{12, true, false};

struct ImageSize {
    int width = 0;
    int height = 0;
};

struct PageView {
    int width = kPreviewWidth; // the preview's client size W x H
    int height = kPreviewHeight;
    // Logical sizes of the graphs' print copies (images 9, 10, 11); a graph
    // never drawn is 0 x 0 and leaves its place black.
    std::array<ImageSize, 3> graphSizes{};
};

struct PrintPage {
    Scene scene;                 // 2W x 4H
    std::array<int, 3> tableRows{}; // rows written under each table's header
    bool conclusions = false;    // the conclusions are on the page
};

// Composes the page from the motion record (the rows of the motion's source);
// changes nothing.
PrintPage buildPrintPage(const MotionRecord& motion, const PageView& view, const TextMeasure& measure);

// Where the reduced page is shown in a W x H window.
Rectangle previewRect(int width, int height);

// Top-left corners of the two notes beside the reduced page.
struct NotePlaces {
    Point previewNote; // panel3
    Point printerNote; // Panel1
};
NotePlaces notePlaces(int width, int height, int previewNoteWidth, int printerNoteWidth);

// The printer pixels the page is stretched into, for a W x H window and print
// size k.
Rectangle printTarget(int width, int height, int printSize);

} // namespace quivela::printing
