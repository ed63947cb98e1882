/*
 * Opens and searches a small index while one file operation or allocation at a time fails. Each
 * failure has to be raised with the error of its kind, and an accessor that had been opened by
 * then must still give the whole result when it searches again. Results are compared as the text
 * that Describe() makes of them.
 */
#include "Faults.h"
#include "toolkit/query/SearchFixture.h"
#include "toolkit/query/vector/VectorAccessor.h"

#include <array>
#include <sstream>

namespace vandrel::test {
namespace {

std::string Describe(const QXTerms& terms) {
    return testing::PrintToString(TextsOf(terms));
}

// Takes in the terms as well as the document and score, so that a hit which only lost some of its
// terms is noticed.
std::string Describe(const RankedHits& hits) {
    std::ostringstream text;
    for (const auto& hit : hits)
        text << NameOf(hit->GetDocument()) << hit->GetScore() << Describe(hit->GetTerms());
    return text.str();
}

class FailedSearchTest : public IndexFixture {
protected:
    // "red" and "fox" are each in two documents, "hen" and "owl" in one, so the operators in the
    // queries have something to take and something to leave out.
    FailedSearchTest() {
        Create(InVecIndexType);
        Add("red one", "red fox red");
        Add("red two", "red hen");
        Add("other", "fox owl");
        Commit();
    }

    /// Fails each operation in turn, from the opening of the file to the end of `search`.
    template <class Accessor, class Index>
    void ExpectEachFailureRaised(const auto& search) {
        std::unique_ptr<Accessor> accessor;
        const auto openAndSearch = [&] {
            // The old accessor goes before the index that it was made from, and `accessor` stays
            // null if the opening fails.
            accessor.reset();
            ReopenIndex(/*writable=*/false);
            auto opened = std::make_unique<Accessor>(std::array{Index::QXNarrow(*index)});
            opened->Initialize();
            // Kept only once Initialize() has returned, so a null accessor after a failure means
            // that there is nothing to search again with.
            accessor = std::move(opened);
            return Describe(search(*accessor));
        };
        // This run has no faults. The check below keeps an empty result from serving as the
        // measure for the others.
        const std::string whole = openAndSearch();
        ASSERT_THAT(whole, testing::HasSubstr("red"));

        const auto failInTurn = [&](auto& faults,
                                    const testing::Matcher<const std::string&>& expectedError) {
            std::string raised;
            for (std::ptrdiff_t count = 0;
                 RunWithFault(faults, count, [&] { raised = Raised(openAndSearch); }); ++count) {
                ASSERT_THAT(raised, expectedError) << "at " << count;
                if (accessor) {
                    ASSERT_EQ(Describe(search(*accessor)), whole) << "after a failure at " << count;
                }
            }
        };
        failInTurn(files, testing::StartsWith("KSEr"));
        // Made only now, so that the toolkit's memory isn't rerouted during the file faults.
        FaultyAllocator allocations;
        failInTurn(allocations, testing::AllOf(testing::StartsWith("KRVA"), IsOutOfMemory()));
    }

    RankedHits SearchByTextAndExample(RankedAccessor& accessor) {
        // Put together for each search, since `index` is reopened in each run and an earlier
        // pointer would be stale.
        std::array examples{RankedQueryDoc{&example, index.get()}};
        return accessor.RankedSearch("red", examples, 2, 2);
    }

    const StringDoc example{"other"};
};

TEST_F(FailedSearchTest, ARankedSearchRaisesAndCanBeRepeated) {
    ExpectEachFailureRaised<InvertedAccessor, InvertedIndex>(
        [&](auto& accessor) { return SearchByTextAndExample(accessor); });
    ExpectEachFailureRaised<VectorAccessor, VectorIndex>(
        [&](auto& accessor) { return SearchByTextAndExample(accessor); });
}

TEST_F(FailedSearchTest, ABooleanSearchRaisesAndCanBeRepeated) {
    // "red one" and "other" match; "red two" has no "fox", and holds "hen".
    ExpectEachFailureRaised<InvertedAccessor, InvertedIndex>(
        [](auto& accessor) { return accessor.RankedSearchBoolean("(red|owl)&fox!hen", 2); });
    // Only "red one" has "red" without "hen".
    ExpectEachFailureRaised<InvertedAccessor, InvertedIndex>(
        [](auto& accessor) { return accessor.RankedSearchRequired("+red -hen fox", 2); });
}

TEST_F(FailedSearchTest, ASearchForRelatedTermsRaisesAndCanBeRepeated) {
    ExpectEachFailureRaised<InvertedAccessor, InvertedIndex>(
        [](auto& accessor) { return accessor.GetTermsRelated("fox", 2); });
    ExpectEachFailureRaised<VectorAccessor, VectorIndex>(
        [](auto& accessor) { return accessor.GetTermsRelated("fox", 2); });
}

} // namespace
} // namespace vandrel::test
