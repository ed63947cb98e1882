#pragma once

// Each function opens the print dialog on the widget's window and returns. Printing follows when
// the user accepts it.

namespace vandrel {

class LXOutlineView;
class WebFrame;
class WebView;

/// Prints the page, or the largest frame of a page that has several.
void printPage(WebView& webView);

/// Does nothing for a frame that is null or shows no document.
void printFrame(WebView& webView, WebFrame* frame);

void printResults(LXOutlineView& results);

} // namespace vandrel
