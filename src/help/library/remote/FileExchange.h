#pragma once

#include "platform/os/FileError.h"

#include <QString>

#include <cstdint>

namespace vandrel {

/// Makes each of two files' paths name the other's content: in one step where the volume can, else
/// by renames. After a failure both are as they were.
os::FileError FSExchangeObjectsCompat(const QString& fileA, const QString& fileB);

/// The way of a volume that cannot exchange files itself.
os::FileError exchangeByRenaming(const QString& fileA, const QString& fileB);

/// A name that neither folder holds: the counter as eight hexadecimal digits. The counter moves
/// past every value tried.
os::Result<QString> GenerateUniqueHFSUniStr(std::uint32_t& counter, const QString& folder1,
                                            const QString& folder2);

struct VolumeParameters {
    bool supportsExchange = false;
};

/// What the volume that holds `path` can do.
os::Result<VolumeParameters> FSGetVolParms(const QString& path);

} // namespace vandrel
