#pragma once
// The three measured quantities of a motion, each against its own time, with
// their columns and unit: the one table that graphs, tables, the print page and
// the headless output read. A quantity's index (position 0, velocity 1,
// acceleration 2) is also how many rows it has fewer than the motion; the
// graph kinds and the table pages are numbered alike.
#include <array>
#include <string>

#include "motion/motion_record.h"

namespace quivela {

struct QuantityColumns {
    MotionColumn value;
    MotionColumn error;
    MotionColumn time;
    MotionColumn timeError;
    std::string MotionRecord::*unit;
};

inline constexpr int kQuantities = 3;

inline constexpr std::array<QuantityColumns, kQuantities> kQuantityColumns{{
    {MotionColumn::position, MotionColumn::positionError, MotionColumn::time, MotionColumn::timeError,
     &MotionRecord::lengthUnit},
    {MotionColumn::velocity, MotionColumn::velocityError, MotionColumn::velocityTime, MotionColumn::velocityTimeError,
     &MotionRecord::velocityUnit},
    {MotionColumn::acceleration, MotionColumn::accelerationError, MotionColumn::accelerationTime,
     MotionColumn::accelerationTimeError, &MotionRecord::accelerationUnit},
}};

inline const QuantityColumns& quantityColumns(int quantity)
{
    return kQuantityColumns.at(static_cast<std::size_t>(quantity));
}

// The unit label of a quantity, as the record holds it.
inline const std::string& quantityUnit(const MotionRecord& motion, int quantity)
{
    return motion.*quantityColumns(quantity).unit;
}

} // namespace quivela
