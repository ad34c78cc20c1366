#pragma once
// The shared images, numbered 1..11 as the Scenes' blits and the shell's
// bitmaps know them: every number in one place.
#include "lab.h"

namespace quivela {

enum SharedImage : int {
    // What the graph windows show.
    ImagePositionGraph = 1,
    ImageVelocityGraph = 2,
    ImageAccelerationGraph = 3,
    // The rail of the simulation window.
    ImageRail = 4,
    // The pictures the graphs' memory keeps.
    ImageStoredPositionGraph = 5,
    ImageStoredVelocityGraph = 6,
    ImageStoredAccelerationGraph = 7,
    // The composed print page.
    ImagePage = 8,
    // The graphs' white-on-black print copies, placed on the page.
    ImagePrintPositionGraph = 9,
    ImagePrintVelocityGraph = 10,
    ImagePrintAccelerationGraph = 11,
};
inline constexpr int kSharedImages = 11;

inline constexpr SharedImage workingImage(GraphKind kind)
{
    return static_cast<SharedImage>(ImagePositionGraph + static_cast<int>(kind));
}
inline constexpr SharedImage storedImage(GraphKind kind)
{
    return static_cast<SharedImage>(ImageStoredPositionGraph + static_cast<int>(kind));
}
inline constexpr SharedImage printImage(GraphKind kind)
{
    return static_cast<SharedImage>(ImagePrintPositionGraph + static_cast<int>(kind));
}

} // namespace quivela
