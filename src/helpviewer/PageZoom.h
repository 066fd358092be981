// Zooming a page shown in a text browser: its letters, whatever sizes the page's style gives them,
// and its pictures. A page's own sizes are kept in its formats, so that every zoom is taken from
// them and not from the zoom before (no drift), and the page can be printed at its own size.
#pragma once

#include <QList>

class QTextDocument;
class QFont;

namespace helpviewer {

// The zoom steps, in per cent, smallest first; 100 among them.
const QList<int> &zoomSteps();
// The step after or before `percent`; the end steps stay as they are.
int zoomedIn(int percent);
int zoomedOut(int percent);

// Sets every size of `document` to `percent` of the page's own; `font` is the view's font at 100 %.
void applyZoom(QTextDocument *document, const QFont &font, int percent);

} // namespace helpviewer
