/*
 * Routes documents to clusters over one vector index and checks scores, centroids, the stored form
 * and refused calls. The fixture makes a router without clusters, and Start gives it two by
 * example: cluster 0 for printing and cluster 1 for networking. Routing therefore needs Start or a
 * restored router first. The flag passed to the routing calls decides whether they also change
 * membership or centroids, and several tests depend on that difference.
 */
#include "toolkit/query/router/QXRouter.h"
#include "toolkit/query/vector/VectorFixture.h"

namespace vandrel::test {
namespace {

using namespace std::string_literals;
using Positions = QXVector<std::uint32_t>;

// Makes its example documents from names on demand and returns null after the last one. Because
// only names are kept, Reset can begin again and make equal documents anew.
class ExampleCluster final : public QXCluster {
public:
    ExampleCluster(QXIndex& index, Strings names) : QXCluster(index), names(std::move(names)) {}

    std::unique_ptr<QXDoc> GetNextDoc() override {
        return next < names.size() ? std::make_unique<StringDoc>(names[next++]) : nullptr;
    }
    void Reset() override { next = 0; }

private:
    Strings names;
    std::size_t next = 0;
};

class Router : public VectorFixture {
protected:
    // Nothing is indexed here. The examples enter the index when Start hands them over, while
    // "smudge" and "offline" remain texts that tests can route as new documents.
    Router() {
        Create(VectorIndexType);
        texts.insert(Printing.begin(), Printing.end());
        texts.insert(Networking.begin(), Networking.end());
        texts["smudge"] = "Why does my printer smudge toner on glossy paper?";
        texts["offline"] = "My wireless network is offline since the router restarted.";
        router = std::make_unique<QXRouter>(&Vector());
    }

    void Start(const std::vector<Strings>& examples = {{"jam", "queue", "toner"},
                                                       {"cable", "password", "signal"}}) {
        QXClusters clusters;
        for (const Strings& names : examples)
            clusters.push_back(std::make_unique<ExampleCluster>(*index, names));
        router->InitializeClusters(std::move(clusters));
    }

    // The router keeps a pointer to its index, so it is made again once the index has been
    // reopened. Restore finds only what was stored and committed before.
    void Restart() {
        ReopenIndex();
        router = std::make_unique<QXRouter>(&Vector());
        router->Restore();
    }

    // The cluster must exist and have a centroid: GetCluster gives null for an unknown number, and
    // value() throws on an empty optional.
    TWVector Centroid(std::uint32_t i) const {
        return router->GetCluster(i)->GetCentroid().value();
    }

    const StringDoc smudge{"smudge"}, offline{"offline"}, jam{"jam"}, toner{"toner"};
    std::unique_ptr<QXRouter> router;
};

TEST_F(Router, RoutesNewDocumentsAndLeavesTheIndexAsItWas) {
    Start();
    const Counts before = DocCounts(*index);
    // With false the document is only compared, so it joins no cluster and is not indexed.
    EXPECT_EQ(router->WhichCluster(smudge, false), 0);
    EXPECT_EQ(router->WhichCluster(offline, false), 1);

    const auto scores = router->Scores(offline);
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_GT(scores[1], 2 * scores[0]);
    EXPECT_EQ(router->BestScore(offline).cluster, 1);
    EXPECT_FLOAT_EQ(router->BestScore(offline).score, scores[1]);

    EXPECT_EQ(index->GetDocCount(), 6u);
    EXPECT_EQ(DocCounts(*index), before);
    EXPECT_TRUE(router->FindClusters(smudge).empty());
    EXPECT_THAT(TextsOf(router->GetCluster(0)->GetTopTerms(3)),
                testing::UnorderedElementsAre("the", "printer", "paper"));
}

TEST_F(Router, ClustersMayShareAnExampleAndTheFirstWinsATie) {
    std::vector<float> reports;
    router = std::make_unique<QXRouter>(&Vector(), [&](float percent) {
        reports.push_back(percent);
        return true;
    });
    Start({{"cable", "signal"}, {"jam"}, {"jam"}});
    // Clusters 1 and 2 have the same single example and both score 1 for it, so the lower number
    // decides.
    EXPECT_EQ(router->WhichCluster(jam, false), 1);
    EXPECT_FLOAT_EQ(router->BestScore(jam).score, 1);
    EXPECT_FLOAT_EQ(reports.back(), 100);
}

TEST_F(Router, TheCentroidFollowsTheMembers) {
    Start();
    EXPECT_EQ(router->WhichCluster(smudge, true), 0);
    EXPECT_EQ(router->WhichCluster(smudge, true), 0);
    // The second call finds smudge already a member and does not count it twice. The three
    // examples are not members and are not counted either.
    EXPECT_EQ(router->GetCluster(0)->GetDocumentCount(), 1u);
    EXPECT_TRUE(index->IsDocIndexed(smudge));

    // The average of two vectors is as near to one as to the other.
    router->AddToCluster(jam, 0, true);
    const float between = router->Scores(jam)[0];
    // This holds only if the examples have stopped weighing in the centroid, because jam is one of
    // them and would otherwise score higher than smudge.
    EXPECT_FLOAT_EQ(router->Scores(smudge)[0], between);

    // toner was an example but never a member, so its removal must leave the centroid exactly as
    // it was.
    router->RemoveFromCluster(toner, 0, true);
    EXPECT_EQ(router->Scores(jam)[0], between);
    router->RemoveFromCluster(jam, 0, true);
    EXPECT_LT(router->Scores(jam)[0], between);
    EXPECT_GT(router->Scores(smudge)[0], between);
    router->RemoveFromCluster(smudge, 0, true);
    // Removing the last member leaves a centroid without components, not a missing one.
    EXPECT_EQ(Centroid(0).GetDocumentLength(), 0u);
}

TEST_F(Router, AMemberCanJoinAfterARemovalLeftNegativeWeights) {
    Start();
    router->AddToCluster(smudge, 1, false);
    router->AddToCluster(jam, 1, false);
    EXPECT_FALSE(index->IsDocIndexed(smudge));
    // jam joined with false, so its weights never went into the centroid. Taking them out now
    // pushes some terms below zero.
    router->RemoveFromCluster(jam, 1, true);
    ASSERT_TRUE(Centroid(1).HasNegativeComponents());

    router->GetCluster(1)->SetMaxAccumulatorLength(1000);
    router->GetCluster(1)->SetMaxAccumulatorLength(0);
    router->AddToCluster(offline, 1, true);
    // Averaging refuses a vector with negative components, so these have to be gone before offline
    // can be averaged in.
    EXPECT_FALSE(Centroid(1).HasNegativeComponents());

    router->GetCluster(1)->SetMaxAccumulatorLength(4);
    // A new limit shortens the present centroid at once, and it is applied again after the next
    // join.
    EXPECT_EQ(Centroid(1).GetDocumentLength(), 4u);
    router->AddToCluster(toner, 1, true);
    EXPECT_EQ(Centroid(1).GetDocumentLength(), 4u);
}

TEST_F(Router, ComesBackFromItsFile) {
    // With nothing stored, Restore leaves the router uninitialized. Otherwise Start would raise
    // KRVA.
    router->Restore();
    Start();
    router->WhichCluster(smudge, true);
    router->AddToCluster(smudge, 1, false);
    const auto scores = router->Scores(toner);
    router->Store();
    storage->Commit();

    Restart();
    // Exact equality is meant here: the centroid weights come back without rounding.
    EXPECT_EQ(router->Scores(toner), scores);
    EXPECT_EQ(router->FindClusters(smudge), (Positions{0, 1}));
    EXPECT_EQ(Raised([&] { router->Restore(); }), "KRAI: router already initialized");
}

TEST_F(Router, StoresAClusterThatHasNoCentroid) {
    Start({{}});
    QXCluster& cluster = *router->GetCluster(0);
    cluster.SetCentroid(std::nullopt);
    cluster.SetMaxAccumulatorLength(7);
    // Without a centroid there is nothing to compare with, so the only cluster is passed over and
    // jam is not added by this call.
    EXPECT_EQ(router->WhichCluster(jam, true), QXRouter::NoCluster);
    router->AddToCluster(jam, 0, false);

    const BlockID block = storage->Allocate();
    router->Store(storage.get(), block);
    // The name is stored after its length, and the limit of 7 comes last. The s suffix keeps the
    // zero byte inside the literal.
    EXPECT_EQ(Read(block, router->StoreSize()), Words({1, 1}) + "\x03jam\0"s + Words({7}));
}

TEST_F(Router, WeighsByTheIndexAsItIsNow) {
    Start();
    // The accessor's data and the router are stored while only the six examples are indexed.
    // smudge is added afterwards, so both are older than the index when they are read back.
    VectorAccessor(std::array{&Vector()}).StoreInitialization();
    router->Store();
    Add("smudge", texts["smudge"]);
    Commit();

    Restart();
    EXPECT_EQ(router->AddCluster(std::make_unique<ExampleCluster>(*index, Strings{"smudge"})), 2u);
    // smudge is the sole example of the new cluster 2 and so fits it better than the printing
    // cluster.
    EXPECT_EQ(router->WhichCluster(smudge, false), 2);

    Add("offline", texts["offline"]);
    index->Flush();
    EXPECT_EQ(router->WhichCluster(offline, false), 1);
}

TEST_F(Router, RefusesWhatItHasNoClusterFor) {
    // Before there are clusters, the calls that must name one raise KRNC, while BestScore and
    // Scores answer with NoCluster and an empty list.
    EXPECT_EQ(Raised([&] { router->WhichCluster(jam, false); }), "KRNC: There are no clusters");
    EXPECT_EQ(RaisedCode([&] { router->FindClusters(jam); }), "KRNC");
    EXPECT_EQ(router->BestScore(jam).cluster, QXRouter::NoCluster);
    EXPECT_TRUE(router->Scores(jam).empty());
    EXPECT_EQ(RaisedCode([] { QXRouter(nullptr).InitializeClusters({}); }), "KRVA");

    Start();
    EXPECT_EQ(RaisedCode([&] { Start(); }), "KRVA");
    EXPECT_EQ(RaisedCode([&] { router->AddToCluster(jam, 2, true); }), "KRNI");
    EXPECT_EQ(RaisedCode([&] { router->RemoveFromCluster(jam, 2, true); }), "KRNI");
    // Asking for an unknown cluster gives null, whereas changing its members raises KRNI.
    EXPECT_EQ(router->GetCluster(2), nullptr);
}

} // namespace
} // namespace vandrel::test
