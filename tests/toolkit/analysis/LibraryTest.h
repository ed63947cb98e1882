#pragma once

#include "support/TempFolder.h"
#include "toolkit/analysis/library/AnalysisGlobals.h"
#include "toolkit/analysis/library/StopWords.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vandrel::test {

/// Gives a test a data folder of its own, and puts the library's switches back afterwards.
class LibraryTest : public testing::Test {
protected:
    LibraryTest() { setenv("VANDREL_DATA_DIR", data.Path().c_str(), 1); }

    ~LibraryTest() override {
        unsetenv("VANDREL_DATA_DIR");
        gStopwords.reset();
        JapaneseScriptInstalled = KoreanScriptInstalled = false;
    }

    void InstallStopWords(std::string_view list) {
        data.Write("FindSupport/Western European Stopwords", list);
    }

    TempFolder data;
};

} // namespace vandrel::test
