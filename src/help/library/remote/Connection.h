#pragma once

namespace vandrel {

/// Opens the system's application for making network connections, if there is one.
void connectToInternet();

/// Whether the Internet can be reached now, without the user's help.
bool checkInternetConnection();

} // namespace vandrel
