// Typed handles on the settings object: live reads, adding on assignment, type errors.
#include "platform/xbase/setting.h"

#include <gtest/gtest.h>

using namespace xb;

namespace {

class Bag : public Object {};

inline Setting<Text> cDsnData{"cDsnData"};
inline Setting<int> nTimeOut{"nTimeOut"};

int errorCode(const std::function<void()>& f) {
    Value caught;
    if (recover(f, &caught)) return 0;
    auto* e = dynamic_cast<ErrorObject*>(caught.object());
    return e ? e->GenCode.get() : -1;
}

TEST(Setting, ReadsLiveAddsOnAssignmentAndChecksTypes) {
    Runtime rt;
    EXPECT_EQ(errorCode([] { cDsnData = "X"; }), EG_NOVAR); // no settings object yet
    rt.defineClass<Bag>("BAG");
    Value bag = rt.call("BAG", {});
    setSettingsObject(Ref<Object>(bag.object()));
    EXPECT_EQ(cDsnData(), ""); // missing reads as empty
    EXPECT_TRUE(cDsnData.isNil());
    cDsnData = "VXCONFIG"; // adds the member
    EXPECT_EQ(rt.send(bag, "cDsnData").text(), "VXCONFIG");
    std::vector<Value> v{Value("OTRA")};
    rt.send(bag, "_cDsnData", Args(v)); // a script's assignment is seen at once
    EXPECT_EQ(cDsnData(), "OTRA");
    nTimeOut = 30;
    EXPECT_EQ(nTimeOut(), 30);
    cDsnData.setValue(Value(5));
    EXPECT_EQ(errorCode([] { (void)cDsnData(); }), EG_DATATYPE);
    // Another settings object: the handles follow it.
    Value other = rt.call("BAG", {});
    setSettingsObject(Ref<Object>(other.object()));
    EXPECT_EQ(nTimeOut(), 0);
}

// Handles remember a missing member, for speed; the member added later by any route is seen.
TEST(Setting, SeesAMemberAddedAfterItWasFoundMissing) {
    Runtime rt;
    rt.defineClass<Bag>("BAG");
    Value bag = rt.call("BAG", {});
    setSettingsObject(Ref<Object>(bag.object()));
    EXPECT_TRUE(nTimeOut.isNil());
    EXPECT_TRUE(nTimeOut.isNil());
    bag.object()->setOrAdd(rt.symbol("nTimeOut"), Value(7)); // as a script's assignment adds it
    EXPECT_EQ(nTimeOut(), 7);
}

} // namespace
