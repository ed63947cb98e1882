#pragma once

#include <array>

namespace vandrel::fulltext {

/// The tables of an index, as docs/formats/helpindex.md describes them. An index opens only when
/// it holds these very statements, so changing a character makes a new format.
inline constexpr std::array kSchema{
    "CREATE TABLE pages(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, T TEXT, D TEXT)",
    "CREATE TABLE forms(word TEXT PRIMARY KEY, stem TEXT NOT NULL) WITHOUT ROWID",
    "CREATE VIRTUAL TABLE stems USING fts5(title, body, content = '', tokenize = ascii)",
};

/// The place of the title among the columns of `stems`.
inline constexpr int kTitleColumn = 0;

} // namespace vandrel::fulltext
