/*
 * Tests three queues that searching uses. The hit queue and the term queue get a few entries whose
 * fate can be followed by hand. The stream queue, which merges the postings of a query's words,
 * runs beside a simple list model. Both get the same words in the same order and skip to the same
 * documents, and they have to give the same heads in the same order until both are empty.
 */
#include "SearchFixture.h"
#include "toolkit/query/FreqPSQueue.h"
#include "toolkit/query/QXRankedQuery.h"
#include "toolkit/query/RankedHitQueue.h"
#include "toolkit/query/WeightedTermQueue.h"

#include <list>
#include <sstream>

namespace vandrel {
namespace {

using namespace test;
using testing::ElementsAre;

class RankedHitQueueTest : public SearchFixture {
protected:
    void AddHit(std::string_view name, float score) {
        queue.AddHit(std::make_unique<RankedHit>(nullptr, StringDoc(name), score));
    }

    RankedHitQueue queue{Accessor(), 2};
};

TEST_F(RankedHitQueueTest, MakesRoomForAnyFiniteHitAndScalesTheBestToExactlyOne) {
    AddHit("a", 3);
    AddHit("b", 41); // 41 times its reciprocal is not 1.
    // The queue holds two, so its lowest hit, a with 3, leaves to make room, even though c scores
    // less.
    AddHit("c", 1);
    // Not a finite score, so it is refused and pushes nothing out.
    AddHit("d", NAN);
    // A lower score for a name already queued neither replaces the 41 nor costs c its place.
    AddHit("b", 2);
    const auto hits = queue.MoveToArray();
    ASSERT_THAT(NamesOf(hits), ElementsAre("b", "c"));
    EXPECT_EQ(hits[0]->GetScore(), 1.0f);
    EXPECT_EQ(hits[1]->GetScore(), 1.0f / 41);
    EXPECT_EQ(Raised([&] { queue.PopLowScoreHit(); }), "KRVA: unable to pop by-score index");
}

TEST_F(RankedHitQueueTest, LeavesScoresAloneWhenTheBestIsZero) {
    AddHit("a", 0);
    // Dividing by a best score of 0 would give NaN here.
    EXPECT_EQ(queue.MoveToArray()[0]->GetScore(), 0.0f);
}

TEST(WeightedTermQueueTest, OnlyAHeavierTermEntersAFullQueue) {
    WeightedTermQueue queue(2);
    for (const char* term : {"a", "b", "c"})
        queue.Update(QXTerm(term), 0.5f);
    // c came with an equal weight and was turned away. d is heavier and displaces a, so of equal
    // terms the earlier one leaves first.
    queue.Update(QXTerm("d"), 0.6f);
    EXPECT_THAT(TextsOf(queue.MoveToArray()), ElementsAre("d", "b"));
}

/// What the merge met at one document: its id, and each head's term and frequency in the order in
/// which they came out.
using Meeting = std::pair<DocID, std::vector<std::pair<std::string, std::uint32_t>>>;

/// The stream queue as its rule has it, over postings worked out from the texts: a head that is put
/// goes before every head at the same document, the first is popped, and the heads popped at one
/// document are put back in that order.
class ModelStreamQueue {
public:
    using Postings = std::vector<FreqPosting>;

    void Put(const std::string& term, const Postings& postings, std::size_t at) {
        if (at == postings.size())
            return;
        const DocID docID = postings[at].docID;
        // Looking for the first document that is not below the new one puts the head before its
        // equals.
        const auto place = std::find_if(heads.begin(), heads.end(),
                                        [&](const Head& head) { return DocOf(head) >= docID; });
        // Keeps only addresses, so term and postings have to outlive the model.
        heads.insert(place, {&term, &postings, at});
    }

    DocID First() const { return heads.empty() ? NoMoreDocs : DocOf(heads.front()); }

    Meeting Pop() {
        std::vector<Head> popped;
        const DocID docID = First();
        while (!heads.empty() && DocOf(heads.front()) == docID) {
            popped.push_back(heads.front());
            heads.pop_front();
        }
        Meeting meeting{docID, {}};
        for (const Head& head : popped) {
            meeting.second.emplace_back(*head.term, (*head.postings)[head.at].freq);
            // Heads that leave together and meet again change places: cat and dog at 5, both next
            // at 8, go back as cat first and then dog in front of it.
            Put(*head.term, *head.postings, head.at + 1);
        }
        return meeting;
    }

private:
    struct Head {
        const std::string* term;
        const Postings* postings;
        std::size_t at;
    };

    static DocID DocOf(const Head& head) { return (*head.postings)[head.at].docID; }

    std::list<Head> heads;
};

class FreqPSQueueTest : public SearchFixture {
protected:
    FreqPSQueueTest() {
        // Long enough that the common words' postings fill several blocks.
        const Texts docs = RandomDocs("d", 3000, 24, 10);
        InvertedIndex& index = AddIndex(docs);
        for (const auto& [name, text] : docs) {
            // A deleted document gets no expected postings, so the queue has to pass over it.
            if (random() % 5 == 0) {
                index.DeleteDoc(StringDoc(name));
                continue;
            }
            const DocID docID = index.GetDocInfo(StringDoc(name), false)->GetDocID();
            std::map<std::string, std::uint32_t> counts;
            std::istringstream words(text);
            for (std::string word; words >> word;)
                ++counts[word];
            for (const auto& [word, count] : counts)
                postings[word].push_back({docID, count});
        }
        // The documents were visited in the order of their texts, but the model needs rising ids.
        for (auto& [word, list] : postings)
            std::ranges::sort(list, {}, &FreqPosting::docID);
    }

    std::map<std::string, ModelStreamQueue::Postings> postings;
};

TEST_F(FreqPSQueueTest, MeetsTheDocumentsAndTheirHeadsAsTheRuleOfItsQueueHasIt) {
    const std::vector<TermIndex*> indices(indexes.begin(), indexes.end());
    const Similarity similarity(indices);
    RankedProgressData progress({});
    for (int round = 0; round < 60; ++round) {
        std::string text;
        for (auto words = 1 + random() % 7; words > 0; --words)
            text += RandomWord(30) + " ";
        QXRankedQuery query(text);
        query.SetIndicies(indices);
        query.SetSimilarity(similarity);
        query.SetProgress(progress);
        ASSERT_FALSE(query.Initialize());

        ModelStreamQueue model;
        // The order in which words are put decides ties, so the model takes them from the query
        // and not from the text.
        for (const RQEntry& entry : query) {
            // A word of deleted documents alone has no postings.
            const auto& [term, list] =
                *postings.try_emplace(std::string(entry.term->GetData())).first;
            // Map nodes stay where they are when later words are inserted, so the addresses that
            // the model keeps remain valid.
            model.Put(term, list, 0);
        }
        FreqPSQueue queue;
        queue.Initialize(query, *indexes[0], 0);
        std::vector<Meeting> expected, met;
        while (queue.FirstDocID() != NoMoreDocs) {
            if (random() % 50 == 0) {
                // Skipping is popping all that lie below.
                const DocID target = queue.FirstDocID() + random() % 40;
                queue.SkipTo(target);
                // A model that has run dry gives NoMoreDocs, which must not compare below the
                // target or this would never end.
                while (model.First() < target)
                    model.Pop();
            }
            ASSERT_EQ(queue.FirstDocID(), model.First()) << text;
            expected.push_back(model.Pop());
            Meeting& meeting = met.emplace_back(queue.FirstDocID(), Meeting::second_type{});
            for (const FreqPSHead& head : queue.PopDocument())
                meeting.second.emplace_back(head.entry->term->GetData(), head.posting.freq);
        }
        // The loop follows the real queue alone, so this catches postings that it lost at the end.
        EXPECT_EQ(model.First(), NoMoreDocs) << text;
        EXPECT_EQ(met, expected) << text;
    }
}

} // namespace
} // namespace vandrel
