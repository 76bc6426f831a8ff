#pragma once

#include "platform/forms/ControlTable.h"

// Row helpers the take-off window's tables share.
namespace vantor::takeoff_rows {

// The window's icon buttons are 615 twips square: the button column's and the panels'.
inline ControlRow iconButton(const QString& name, int left, int top, const QString& tooltip, IconPainter icon) {
    return ControlRow::iconButton(name, {left, top, 615, 615}).withTooltip(tooltip).withIcon(icon);
}

} // namespace vantor::takeoff_rows
