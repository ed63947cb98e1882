#pragma once

/// Marks what the shared library offers its host. Everything else in it is hidden.
#define VANDREL_EXPORT __attribute__((visibility("default")))
