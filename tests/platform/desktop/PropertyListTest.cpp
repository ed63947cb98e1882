/*
 * Sends dictionaries through the XML property list and the binary archive and back, and gives both
 * readers damaged input. Parsing a property list yields a value or an error text, while the
 * functions that return a dictionary give nothing on failure. Both formats share the sample from
 * everyPlainValue; a date is added for the property list alone.
 */
#include "platform/desktop/PropertyList.h"

#include "platform/desktop/Archive.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCborMap>
#include <QCborValue>
#include <QDateTime>

#include <sys/stat.h>

namespace vandrel {
namespace {

// The values sit at the edges: an empty key and text, outer whitespace that trimming would lose, a
// number beyond 32 bits, and bytes that are not valid text.
QVariantMap everyPlainValue() {
    return {{"text", " <é> & \n"},
            {"", ""},
            {"number", -5'000'000'000LL},
            {"real", 0.1},
            {"flag", false},
            {"bytes", QByteArray("\0\xFF", 2)},
            {"list", QVariantList{"a", QVariantMap{{"inner", true}}, QVariantMap()}}};
}

TEST(PropertyList, EveryKindOfValueComesBack) {
    QVariantMap values = everyPlainValue();
    values.insert("date", QDateTime::fromSecsSinceEpoch(1'105'538'602, Qt::UTC));
    const QByteArray xml = serializePropertyList(values);

    EXPECT_EQ(asDictionary(parsePropertyList(xml).value), values);
    EXPECT_FALSE(xml.contains("DOCTYPE"));
}

TEST(PropertyList, ReadsOneWrittenByHand) {
    const auto parsed = parsePropertyList(R"(<?xml version="1.0"?>
        <!DOCTYPE plist SYSTEM "http://dtd.invalid/plist.dtd">
        <plist><array> <!-- two --> <integer> 7 </integer> <string>a</string> </array></plist>)");
    EXPECT_EQ(asList(parsed.value), (QVariantList{7, "a"}));
    // The number is left out of the string list; it is neither converted nor a reason to fail.
    EXPECT_EQ(asStringList(parsed.value), QStringList{"a"});
    EXPECT_EQ(asString(parsed.value), std::nullopt);
}

TEST(PropertyList, WhatIsMalformedGivesAReasonAndNoValue) {
    // The last case closes all its arrays, so only the depth of 100,000 can be the reason to
    // refuse it. A parser that recursed for each level could run out of stack.
    const QByteArray cases[] = {
        "",
        "<html><string>a</string></html>",
        "<plist/>",
        "<plist><true/><true/></plist>",
        "<plist><array><string>cut off</string>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><dict><key>no value</key></dict></plist>",
        "<plist><integer>seven</integer></plist>",
        "<plist><array><object/></array></plist>",
        "<!DOCTYPE plist [<!ENTITY e SYSTEM '/etc/passwd'>]><plist><string>&e;</string></plist>",
        "<plist>" + QByteArray("<array>").repeated(100'000) +
            QByteArray("</array>").repeated(100'000) + "</plist>",
    };
    for (const QByteArray& xml : cases) {
        const auto parsed = parsePropertyList(xml);
        EXPECT_FALSE(parsed.value.isValid()) << xml.left(80).toStdString();
        EXPECT_FALSE(parsed.error.isEmpty()) << xml.left(80).toStdString();
    }
}

TEST(PropertyList, APipeIsNotWaitedFor) {
    const test::TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe.plist").c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would hang the test.
    EXPECT_EQ(readPropertyListDictionary((folder / "pipe.plist").c_str()), std::nullopt);
}

TEST(Archive, ComesBackWholeOrNotAtAll) {
    const QByteArray bytes = archiveDictionary(everyPlainValue());
    EXPECT_EQ(unarchiveDictionary(bytes), everyPlainValue());
    EXPECT_EQ(unarchiveDictionary(bytes + 'x'), std::nullopt);
    // Tries every proper prefix, from no bytes to all but the last, so an archive that was cut
    // short cannot pass for a smaller dictionary.
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(unarchiveDictionary(bytes.first(size)), std::nullopt) << size;
}

TEST(Archive, WritesAnIndexsDictionaryAsCborValuesWouldWriteIt) {
    const QVariantMap index{{"bytes", QByteArray(70000, 'x')},
                            {"empty", QByteArray()},
                            {"flag", true},
                            {"text", "é"},
                            {"\u00FC", QString()}};
    EXPECT_EQ(archiveDictionary(index), QCborMap::fromVariantMap(index).toCborValue().toCbor());
}

TEST(Archive, KeepsOnlyPlainValuesUnderTextKeys) {
    // {"a": a tagged pattern, 1: 2, "b": 3}
    const QByteArray bytes = QByteArray::fromHex("a3 6161 d823 612e 01 02 6162 03");
    // Unsuitable entries are dropped singly and the rest is kept, unlike a cut archive, which
    // fails as a whole.
    EXPECT_EQ(unarchiveDictionary(bytes), (QVariantMap{{"b", 3}}));
    EXPECT_EQ(unarchiveDictionary(QByteArray::fromHex("80")), std::nullopt);
}

} // namespace
} // namespace vandrel
