// Object framework: creation and its notifications, ownership, destruction, ids, class queries, reset.
#include <gtest/gtest.h>

#include "kx/kx_testing.h"
#include "kx_test_classes.h"
#include "testing.h"

namespace {

// The log of the test classes is cleared apart from the host, so that lines from an earlier test
// don't get into the comparisons.
class KxObjects : public ::testing::Test {
protected:
    void SetUp() override {
        host::testing::resetHost();
        kxLog().clear();
    }
    void TearDown() override { host::testing::resetHost(); }
};

// Ends each line with a line feed, so a whole sequence of hooks is compared as one text and a
// wrong order shows in full. An empty log gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST_F(KxObjects, AddToDBRunsIdThenCreateHooksBeforeReturningAndOwnerComesAfter) {
    auto* doc = kxMake<KxDoc>();
    ASSERT_TRUE(doc->GetID().IsValid());
    auto* node = kxMake<KxNode>(doc, "n");
    // The two OnAddOwnedPost(?) lines come from KxDoc::OnSetIDPost, which makes the version and
    // the time stamp while the document's own AddToDB is still running. That is why they stand
    // before KxDoc.OnCreatePost.
    EXPECT_EQ(joined(kxLog()),
              "KxDoc.OnSetIDPost\n"
              "KxDoc.OnAddOwnedPost(?)\n"  // the version object is not a logged class
              "KxDoc.OnAddOwnedPost(?)\n"
              "KxDoc.OnCreatePost\n"
              "n.OnSetIDPost\n"
              "n.OnCreatePost\n"  // no owner yet
              "n.OnSetOwnerPost\n"
              "KxDoc.OnAddOwnedPost(n)\n");
    EXPECT_EQ(node->GetOwner(), doc->GetID());
    // The objects created inside OnSetIDPost got the next numbers and belong to the document.
    const auto versions = KX_Version::RTTI()->GetObjects();
    const auto stamps = KX_TimeStamp::RTTI()->GetObjects();
    // These have to be ASSERTs: begin() is dereferenced below, which an empty result would not
    // allow.
    ASSERT_EQ(versions.size(), 1u);
    ASSERT_EQ(stamps.size(), 1u);
    EXPECT_EQ(versions.begin()->second.GetObj()->GetOwner(), doc->GetID());
    // Ids compare in the order they were given out: document, version, time stamp, node.
    EXPECT_LT(doc->GetID(), versions.begin()->second);
    EXPECT_LT(versions.begin()->second, stamps.begin()->second);
    EXPECT_LT(stamps.begin()->second, node->GetID());
}

TEST_F(KxObjects, AddToDBTwiceIsRefusedAndKeepsTheId) {
    auto* node = kxMake<KxNode>();
    const KX_ID id = node->GetID();
    EXPECT_FALSE(node->AddToDB(true, 0));
    EXPECT_EQ(node->GetID(), id);
    EXPECT_EQ(host::kx::objectCount(), 1u);
}

TEST_F(KxObjects, AbstractRecordCreatesNothing) {
    EXPECT_FALSE(KxBase::RTTI()->IsConcrete());
    EXPECT_EQ(KxBase::RTTI()->CreateObject(), nullptr);
    EXPECT_EQ(KX_Object::RTTI()->CreateObject(), nullptr);
    // Makes creation fail for a class that is otherwise concrete, until it is switched off again
    // with false.
    host::kx::failCreation("KxNode");
    EXPECT_EQ(KxNode::RTTI()->CreateObject(), nullptr);
    host::kx::failCreation("KxNode", false);
    KX_Object* object = KxNode::RTTI()->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->GetID().IsValid());  // not in the domain until AddToDB
    EXPECT_EQ(host::kx::objectCount(), 0u);
    // An object that never entered the domain isn't reached by a reset, so it is handed back to
    // its record here.
    KxNode::RTTI()->DeleteObject(object);
}

TEST_F(KxObjects, OwnershipFollowsTheDeclarationsOfBaseClasses) {
    auto* doc = kxMake<KxDoc>();
    auto* node = kxMake<KxNode>();
    auto* leaf = kxMake<KxLeaf>();
    auto* loner = kxMake<KxLoner>();
    struct Case {
        const char* what;
        KX_Object* object;
        KX_Object* owner;
        bool allowed;
    };
    // The order of the cases matters. The second puts the leaf under the node, which is what makes
    // the last one a cycle. By class alone the last two would be allowed, since KxLeaf derives
    // from KxNode and KxNode may own any KxBase; they are refused because of the objects involved.
    const Case cases[] = {
        {"declared base of owned class", node, doc, true},
        {"derived owner and derived owned", leaf, node, true},
        {"undeclared owned class", loner, doc, false},
        {"undeclared owner class", node, loner, false},
        {"the object itself", leaf, leaf, false},
        {"a cycle: node owned by its own leaf", node, leaf, false},
    };
    for (const Case& c : cases) {
        // A refusal must leave the old owner in place: after the last case the node still belongs
        // to the document from the first.
        const KX_ID before = c.object->GetOwner();
        EXPECT_EQ(c.object->SetOwner(c.owner->GetID()), c.allowed) << c.what;
        EXPECT_EQ(c.object->GetOwner(), c.allowed ? c.owner->GetID() : before) << c.what;
    }
    EXPECT_FALSE(node->SetOwner(KX_ID())) << "invalid owner";
    EXPECT_FALSE(KX_RTTI::Owner_Owned(nullptr, KxBase::RTTI()));
    EXPECT_FALSE(KX_RTTI::Owner_Owned(KxDoc::RTTI(), nullptr));
}

TEST_F(KxObjects, DestroyTakesOwnedObjectsFirstWithHooksInOrder) {
    auto* doc = kxMake<KxDoc>();
    auto* a = kxMake<KxNode>(doc, "a");
    auto* a1 = kxMake<KxLeaf>(a, "a1");
    kxMake<KxNode>(doc, "b");
    // Ids are copied out because a and a1 are dangling pointers once Destroy returns, while an id
    // can still be asked.
    const KX_ID ids[] = {doc->GetID(), a->GetID(), a1->GetID()};
    kxLog().clear();
    a->Destroy();
    // Notice runs from the top down and removal from the bottom up: a hears OnDestroyPre first,
    // but a1 loses its owner and id before a does. The sibling b must not appear.
    EXPECT_EQ(joined(kxLog()),
              "a.OnDestroyPre\n"
              "a1.OnDestroyPre\n"
              "a.OnDelOwnedPre(a1)\n"
              "a1.OnDelOwnerPre\n"
              "a1.OnDelIDPre\n"
              "KxDoc.OnDelOwnedPre(a)\n"
              "a.OnDelOwnerPre\n"
              "a.OnDelIDPre\n");
    EXPECT_TRUE(ids[0].IsValid());
    for (const KX_ID& id : {ids[1], ids[2]}) {
        EXPECT_FALSE(id.IsValid());
        EXPECT_EQ(id.GetObj(), nullptr);
        EXPECT_FALSE(id.IsDerived(KX_Object::RTTI()));
        EXPECT_FALSE(id.IsExactly(KxLeaf::RTTI()));
        EXPECT_EQ(id.ToAStr(), "0");
    }
    // The whole document goes with everything it owns, version and time stamp included.
    kxLog().clear();
    ids[0].Destroy();
    EXPECT_EQ(host::kx::objectCount(), 0u);
    // The document is the first to be told and the last to lose its id, with all that it owns in
    // between.
    EXPECT_EQ(kxLog().front(), "KxDoc.OnDestroyPre");
    EXPECT_EQ(kxLog().back(), "KxDoc.OnDelIDPre");
    ids[0].Destroy();  // harmless on a destroyed id
    KX_ID().Destroy();
}

// A notification that destroys the object being destroyed, or its owner, must not run anything twice.
class KxSelfDestroyer : public KxNode {
public:
    void OnDestroyPre() override {
        KxNode::OnDestroyPre();
        Destroy();
        // The owner takes its owned objects along, and this node is still one of them, so the call
        // comes back to the node. It also relies on the nested Destroy above having left this
        // object alive.
        GetOwner().Destroy();
    }
};

TEST_F(KxObjects, ReentrantDestroyFromAHookIsHarmless) {
    auto* doc = kxMake<KxDoc>();
    auto* node = new KxSelfDestroyer;
    // Named before AddToDB, so that the lines logged by its hooks begin with "s".
    node->name = "s";
    node->AddToDB(true, 0);
    node->SetOwner(doc->GetID());
    node->Destroy();
    EXPECT_EQ(host::kx::objectCount(), 0u);
    EXPECT_EQ(std::count(kxLog().begin(), kxLog().end(), "s.OnDelIDPre"), 1);
    EXPECT_EQ(std::count(kxLog().begin(), kxLog().end(), "KxDoc.OnDelIDPre"), 1);
}

// The hook doesn't call the base class, so nothing is logged for setting the id. Destroy runs
// while AddToDB is still on the stack, and AddToDB must then neither go on to OnCreatePost nor
// touch the object.
class KxShortLived : public KxNode {
public:
    void OnSetIDPost() override { Destroy(); }
    void OnCreatePost() override { kxLog().push_back("must not run"); }
};

TEST_F(KxObjects, AnObjectDestroyedByItsOwnIdHookIsNotCreated) {
    auto* object = new KxShortLived;
    EXPECT_FALSE(object->AddToDB(true, 0));  // the object is gone; only the result may be used
    EXPECT_EQ(std::count(kxLog().begin(), kxLog().end(), "must not run"), 0);
    EXPECT_EQ(kxLog().back(), "KxNode.OnDelIDPre");
    EXPECT_EQ(host::kx::objectCount(), 0u);
}

// Three nodes are made and destroyed, then the host is reset and a fourth is made. Four different
// texts show that neither destruction nor a reset starts the numbering again.
TEST_F(KxObjects, IdsAreNeverReusedAndTheirTextsNameOneObject) {
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        auto* node = kxMake<KxNode>();
        texts.push_back(node->GetID().ToAStr());
        node->Destroy();
    }
    host::testing::resetHost();
    auto* node = kxMake<KxNode>();
    texts.push_back(node->GetID().ToAStr());
    // unique only finds equal neighbours, hence the sort. It returns end() when there was nothing
    // to drop.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
    for (const std::string& t : texts) {
        // An id's text must hold no separators, since lists of ids are joined with ";" as in the
        // Refs member of KxNode.
        EXPECT_EQ(t.find_first_of(",; \t"), std::string::npos) << t;
        KX_ID id;
        id.FromAStr(t);
        // Only the last node is alive, so the other three texts must give an invalid id and not
        // some newer object.
        EXPECT_EQ(id.IsValid(), t == node->GetID().ToAStr()) << t;
    }
    KX_ID back;
    back.FromAStr(node->GetID().ToAStr());
    EXPECT_EQ(back, node->GetID());
    EXPECT_EQ(back.GetObj(), node);
}

TEST_F(KxObjects, UnreadableIdTextsGiveTheInvalidId) {
    auto* node = kxMake<KxNode>();
    const std::string good = node->GetID().ToAStr();
    EXPECT_EQ(KX_ID().ToAStr(), "0");
    // Most of these are the good text with one character added, so a lenient number parser would
    // take them. 18446744073709551616 is one more than an unsigned 64-bit number can hold and must
    // not wrap round to 0 or anything else.
    for (const std::string& text : {std::string("0"), std::string(""), std::string("abc"), " " + good, good + " ",
                                   "+" + good, "0" + good, good + ",", good + ";", "-" + good,
                                   std::string("18446744073709551616"), std::string("99999999999")}) {
        // Starts from a valid id, so the test fails if FromAStr leaves the old value standing when
        // it can't read the text.
        KX_ID id = node->GetID();
        id.FromAStr(text);
        EXPECT_FALSE(id.IsValid()) << '"' << text << '"';
        EXPECT_EQ(id, KX_ID()) << '"' << text << '"';
    }
}

TEST_F(KxObjects, ClassQueriesIncludeDerivedClassesAndTheDomainGroupsByExactClass) {
    auto* doc = kxMake<KxDoc>();
    auto* leaf1 = kxMake<KxLeaf>(doc);
    auto* node1 = kxMake<KxNode>(doc);
    auto* leaf2 = kxMake<KxLeaf>(doc);
    auto* loner = kxMake<KxLoner>();

    const auto bases = KxBase::RTTI()->GetObjects();
    std::vector<KX_ID> got;
    for (auto& [number, id] : bases) got.push_back(id);
    // Neither the document nor the loner is listed, as they don't derive from KxBase.
    EXPECT_EQ(got, (std::vector<KX_ID>{leaf1->GetID(), node1->GetID(), leaf2->GetID()}));  // creation order
    EXPECT_EQ(KxLeaf::RTTI()->GetObjects().size(), 2u);
    EXPECT_TRUE(leaf1->IsDerived(KxBase::RTTI()));
    EXPECT_FALSE(leaf1->IsExactly(KxNode::RTTI()));
    EXPECT_TRUE(leaf1->GetID().IsExactly(KxLeaf::RTTI()));
    EXPECT_FALSE(node1->GetID().IsDerived(KxLeaf::RTTI()));

    std::string order;
    for (auto& [record, objects] : KX_Domain::MIRU.GetObjects())
        order += record->GetName() + ":" + std::to_string(objects.size()) + " ";
    // Not the order of creation: leaf1 was made before node1, yet KxNode comes first. The test's
    // own classes stand in ascending order of their records' numbers: 90003, 90011, 90012, 90020.
    // KxNode counts 1 because leaves are grouped under their exact class.
    EXPECT_EQ(order, "KX_Version:1 KX_TimeStamp:1 KxDoc:1 KxNode:1 KxLeaf:2 KxLoner:1 ");
    loner->Destroy();
    // A class without objects has no group at all, rather than an empty one.
    EXPECT_EQ(KX_Domain::MIRU.GetObjects().count(KxLoner::RTTI()), 0u);
}

TEST_F(KxObjects, MembersOfAncestorsRegisteredLaterBelongToTheDerivedClass) {
    auto* leaf = kxMake<KxLeaf>(nullptr, "x");
    leaf->extra = "e";
    std::string names;
    for (auto& [name, text] : host::kx::memberTexts(leaf->GetID())) names += name + "=" + text + " ";
    // Members of the furthest ancestor come first, although KxLeaf registers Extra before KxBase
    // registers Name. Value shows six decimals because its writer uses std::to_string.
    EXPECT_EQ(names, "Name=x Value=0.000000 Ref=0 Refs= Extra=e ");
    // A name already registered, an empty name and a missing reader are each refused, which also
    // leaves the shared record unchanged for the other tests.
    EXPECT_FALSE(KxLeaf::RTTI()->InsertMeta("Extra", {[](const KX_Object*, std::string&) {},
                                                       [](KX_Object*, const std::string&) { return true; }}));
    EXPECT_FALSE(KxLeaf::RTTI()->InsertMeta("", {[](const KX_Object*, std::string&) {},
                                                  [](KX_Object*, const std::string&) { return true; }}));
    EXPECT_FALSE(KxLeaf::RTTI()->InsertMeta("NoReader", {[](const KX_Object*, std::string&) {}, nullptr}));
}

TEST_F(KxObjects, ResetDestroysEverythingWithoutHooksAndKeepsRecords) {
    auto* doc = kxMake<KxDoc>();
    kxMake<KxLeaf>(doc, "l");
    kxLog().clear();
    host::testing::resetHost();
    EXPECT_TRUE(kxLog().empty());
    EXPECT_EQ(host::kx::objectCount(), 0u);
    EXPECT_TRUE(KX_Domain::MIRU.GetObjects().empty());
    // Records, members and ownership declarations are still there.
    auto* doc2 = kxMake<KxDoc>();
    auto* leaf = kxMake<KxLeaf>(doc2, "m");
    EXPECT_EQ(leaf->GetOwner(), doc2->GetID());
    // All five members, inherited ones included, so the reset took away objects and not
    // registrations.
    EXPECT_EQ(host::kx::memberTexts(leaf->GetID()).size(), 5u);
}

TEST_F(KxObjects, AnObjectDeletedBehindTheFrameworksBackLeavesTheDomain) {
    auto* doc = kxMake<KxDoc>();
    auto* node = kxMake<KxNode>(doc);
    const KX_ID id = node->GetID();
    // Bypasses Destroy, so the destructor alone has to take the object out of the domain. The id
    // was copied first, as node can't be used afterwards.
    delete node;
    EXPECT_FALSE(id.IsValid());
    EXPECT_TRUE(KxNode::RTTI()->GetObjects().empty());
    // The document must have forgotten the deleted node, or destroying its owned objects would
    // reach freed memory.
    doc->Destroy();
    EXPECT_EQ(host::kx::objectCount(), 0u);
}

} // namespace
