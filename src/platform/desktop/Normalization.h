#pragma once

#include <QString>

namespace vandrel {

/// QString::normalized() in linear time, where Qt's can grow with the square of the length. The
/// result is the same, but that a run of more combining marks than any language needs is put in
/// order only piece by piece.
QString normalizedText(const QString& text, QString::NormalizationForm form);

} // namespace vandrel
