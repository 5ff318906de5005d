#pragma once

#include <QWidget>

class TListView;
class TOptions;

// The window's placement and its list view's column widths from one run to the next, in the
// sections "Forms Placement" and "Listview Columns" of the settings file, under the forms' and
// list views' object names. Each call opens its own INI object.
//
// Placement is the frame's: left and top are the frame's position, width and height its size.
// Stored as "maximized;[left,top];width;height", e.g. "0;[163,222];673;375"; a maximized window
// is stored as "1" with the bounds it has while maximized.

// Both raise EIniWriteError when the settings file cannot be written.
void SaveFormPlacement(const QWidget& form, TOptions& options);
void SaveColumnWidths(const QWidget& form, const TListView& listView, TOptions& options);

// Gives a window that has not been shown yet its design bounds, which are the frame's as well:
// the frame at the position, and the client area sized so that the frame gets the size once the
// frame is known (as with a stored placement, below). LoadFormPlacement afterwards replaces what
// it can read and leaves the rest of the design.
void SetDesignPlacement(QWidget& form, const QRect& frame);

// Both are meant for a window that has not been shown yet, and swallow every error: what cannot
// be read leaves the design values.
//
// A stored "1" shows the window maximized, its restored bounds the design bounds. Otherwise the
// position (negative coordinates taken as 0), then the width, then the height are applied, each
// only while the ones before it could be read. Before the first show the toolkit knows no frame,
// so the stored size first goes to the client area, and once the frame becomes known the client
// area shrinks by it, unless something else has sized the window in between.
void LoadFormPlacement(QWidget& form, TOptions& options);
// Sets the stored widths of the columns that exist, as many as the stored count says; a width
// that cannot be read keeps the column's own.
void LoadColumnWidths(const QWidget& form, TListView& listView, TOptions& options);
