/*
 * Gives each test a new storage in a temporary file, with short ways to reopen it and to write and
 * read blocks. Reopen makes the storage again from the same path, so later calls see what the file
 * holds. Tests compare the bytes they read with those that Words builds.
 */
#pragma once

#include "support/FaultyFileSystem.h"
#include "support/Raised.h"
#include "support/TempFolder.h"
#include "toolkit/storage/QXInputBlock.h"
#include "toolkit/storage/QXOutputBlock.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vandrel::test {

/// The bytes of big-endian words.
inline std::string Words(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words)
        bytes += FourCharText(word);
    return bytes;
}

/// A new storage in a real file.
class StorageFixture : public testing::Test {
protected:
    StorageFixture() { storage->Initialize(); }

    void Reopen(bool writable = true) {
        storage = MakeHFSStorage(path);
        storage->Open(writable);
    }

    // An id of 0 asks for a new block, and the id that was used is returned.
    BlockID Write(std::string_view bytes, BlockID id = 0) {
        if (id == 0)
            id = storage->Allocate();
        QXOutputBlock(*storage, id, bytes.size()).WriteBuffer(bytes);
        return id;
    }

    std::string Read(BlockID id, std::uint32_t length) {
        return std::string(QXInputBlock(*storage, id).ReadString(length));
    }

    // Members are built in this order and destroyed in reverse, so the storage goes before the
    // folder that holds its file.
    FaultyFileSystem files;
    TempFolder folder;
    std::filesystem::path path = folder / "store";
    std::unique_ptr<QXStorage> storage = MakeHFSStorage(path);
};

} // namespace vandrel::test
