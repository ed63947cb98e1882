#pragma once

// The notifications by which the parts of a help window talk to each other. All are posted on the
// main thread.

namespace vandrel {

/// From the view controller: a page has finished loading, or was shown already.
inline constexpr char HelpViewControllerDoneHandlingURLNotification[] =
    "HelpViewControllerDoneHandlingURLNotification";

/// From the view controller: a search or anchor lookup has run, whatever it found.
inline constexpr char HelpViewControllerWantsNewSearchResultsDisplayedNotification[] =
    "HelpViewControllerWantsNewSearchResultsDisplayedNotification";

/// From the view controller: the last search was asked for again.
inline constexpr char HelpViewControllerWantsOldSearchResultsDisplayedNotification[] =
    "HelpViewControllerWantsOldSearchResultsDisplayedNotification";

/// From the view controller: the history has moved to an entry that is not a search.
inline constexpr char HelpViewControllerWantsSearchResultsSwappedOutNotification[] =
    "HelpViewControllerWantsSearchResultsSwappedOutNotification";

/// From the help window: its view controller has a new query.
inline constexpr char HelpViewControllerChangedQueryNotification[] =
    "HelpViewControllerChangedQueryNotification";

/// From the help window: the book now shown has the title under HelpViewTitleKey.
inline constexpr char HelpViewWantsItemSelectedNotification[] =
    "HelpViewWantsItemSelectedNotification";
inline constexpr char HelpViewTitleKey[] = "HelpViewTitleKey";

/// Without a sender: the books have been loaded.
inline constexpr char HelpViewWantsMenuPopulatedNotification[] =
    "HelpViewWantsMenuPopulatedNotification";

/// From the results table: the user has opened a row, wants the search field, or wants a book.
inline constexpr char SearchResultsTableViewNeedsHTMLResultDisplayed[] =
    "SearchResultsTableViewNeedsHTMLResultDisplayed";
inline constexpr char SearchResultsTextViewNeedsKeyViewChanged[] =
    "SearchResultsTextViewNeedsKeyViewChanged";
inline constexpr char SearchResultsTextViewNeedsBookOpened[] =
    "SearchResultsTextViewNeedsBookOpened";

/// Names kept for the start and the end of opening a link of the results. Nobody posts them.
inline constexpr char SearchResultsTextViewLinkClickedStart[] =
    "SearchResultsTextViewLinkClickedStart";
inline constexpr char SearchResultsTextViewLinkClickedEnd[] = "SearchResultsTextViewLinkClickedEnd";

} // namespace vandrel
