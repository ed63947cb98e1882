#pragma once

namespace vandrel {

/// Whether a help: URL may run a script. It is granted to the host's own calls and to a real click
/// on that very link in a page of a registered book, and to nothing else.
enum class ScriptPermission { Denied, Granted };

} // namespace vandrel
