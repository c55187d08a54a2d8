// Trigger and collision callbacks: who gets them, when, and what they are told.
#include <gtest/gtest.h>
#include "tests/platform/physics_fixture.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

// Places colliders in known overlaps and compares the callbacks that ContactLog components
// recorded with the expected text, order or count. Both sides of a pair usually carry a log, since
// each is told about the other. Logs are attached before the steps whose events matter, and some
// tests clear them midway to look at one phase alone. Step runs physics only; tests that destroy
// objects use Frames, because destruction happens at the end of a frame.
class EventsTest : public physics_test::PhysicsTest {
 protected:
  // A static trigger box of edge 2 at the origin.
  BoxCollider* Zone() {
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->isTrigger = true;
    return zone;
  }
};

// The full life of one overlap as the log should hold it: one enter, then the stays, then one
// exit. The enter step is not counted in stays.
std::vector<std::string> Expected(const std::string& other, int stays) {
  std::vector<std::string> out{"TriggerEnter " + other};
  for (int i = 0; i < stays; ++i) out.push_back("TriggerStay " + other);
  out.push_back("TriggerExit " + other);
  return out;
}

TEST_F(EventsTest, ABodyCrossingATriggerGetsEnterStayAndExitAndSoDoesTheTrigger) {
  ContactLog* zone = Log(Zone());
  SphereCollider* ball = Ball("Ball", {-3, 0, 0}, 0.25f);
  ContactLog* ballLog = Log(ball);
  Floating(ball)->SetVelocity({5, 0, 0});  // 0.1 per step; overlapping while |x| < 1.25
  Step(60);
  // After step n the ball is at -3 + 0.1n, which lies within 1.25 of the centre from n = 18 (-1.2)
  // to n = 42 (1.2). Those are 25 steps: one enter and 24 stays, with the exit at step 43.
  EXPECT_EQ(zone->events, Expected("Ball", 24));
  EXPECT_EQ(ballLog->events, Expected("Zone", 24));
}

TEST_F(EventsTest, DeactivationSendsNoExitAndActivationOrCreationInsideSendsEnter) {
  ContactLog* zone = Log(Zone());
  SphereCollider* ball = Ball("Ball", {0, 0, 0}, 0.25f);
  Floating(ball);
  Step(2);
  EXPECT_EQ(zone->events, (std::vector<std::string>{"TriggerEnter Ball", "TriggerStay Ball"}));
  zone->events.clear();
  ball->gameObject()->SetActive(false);
  Step(2);
  EXPECT_TRUE(zone->events.empty());
  ball->gameObject()->SetActive(true);
  // Activated but disabled again before any step, so the simulation must not report it in between.
  ball->SetEnabled(false);
  Step();
  EXPECT_TRUE(zone->events.empty());  // a disabled collider is not in the world either
  ball->SetEnabled(true);
  Floating(Ball("Newcomer", {0.5f, 0, 0}, 0.25f));
  Step();
  // Ball gets an enter rather than a stay: deactivation ended the old overlap silently, and coming
  // back begins a new one.
  EXPECT_EQ(zone->events, (std::vector<std::string>{"TriggerEnter Ball", "TriggerEnter Newcomer"}));
  zone->events.clear();
  Destroy(ball->gameObject());
  Frames(3);  // destroyed at the end of the first frame
  // Count matches by prefix, so this rules out an exit for any object, while the next line names
  // Ball alone.
  EXPECT_EQ(zone->Count("TriggerExit"), 0);
  EXPECT_EQ(zone->Count("TriggerStay Ball"), 0);
  EXPECT_GT(zone->Count("TriggerStay Newcomer"), 0);
}

TEST_F(EventsTest, DestroyingOrDisablingCollidersInsideACallbackIsSafe) {
  ContactLog* zone = Log(Zone());
  SphereCollider* first = Ball("First", {-0.5f, 0, 0}, 0.25f);
  SphereCollider* second = Ball("Second", {0, 0, 0}, 0.25f);
  SphereCollider* third = Ball("Third", {0.5f, 0, 0}, 0.25f);
  ContactLog* secondLog = Log(second);
  for (Collider* c : {static_cast<Collider*>(first), static_cast<Collider*>(second), static_cast<Collider*>(third)})
    Floating(c);
  // Becomes false once the object is destroyed, so the test can ask about it without touching a
  // dead pointer.
  Ref<GameObject> firstObject(first->gameObject());
  // ContactLog calls react after it has logged the event, so "TriggerEnter First" is recorded
  // before First is destroyed here. The event passed in is the bare callback name, without the
  // other object's name.
  zone->react = [&](const std::string& event, Collider* other) {
    if (event != "TriggerEnter" || other != first) return;
    Destroy(other->gameObject());
    // Second's enter belongs to the same step and is still waiting for delivery, so it has to be
    // dropped for the zone and for Second alike.
    second->SetEnabled(false);
  };
  Frames(3);  // the first fixed step comes in the second frame
  EXPECT_FALSE(firstObject);
  EXPECT_EQ(zone->events.front(), "TriggerEnter First");
  EXPECT_EQ(zone->Count("TriggerEnter Second"), 0);  // disabled before its turn
  EXPECT_TRUE(secondLog->events.empty());
  // Losing two of the three pairs in mid-delivery must neither skip nor repeat the remaining one.
  EXPECT_EQ(zone->Count("TriggerEnter Third"), 1);
  EXPECT_EQ(zone->Count("TriggerExit"), 0);
}

TEST_F(EventsTest, TwoStaticCollidersNeverReportButAStaticTriggerAndAControllerDo) {
  ContactLog* zone = Log(Zone());
  ContactLog* wall = Log(Box("Wall", {0.5f, 0, 0}, {1, 1, 1}));  // static, inside the trigger
  // The lift spans y from -1 to 0 and the ground from -1.5 to -0.5, so they overlap by 0.5. A
  // kinematic body against a static collider still reports nothing.
  BoxCollider* lift = Box("Lift", {0, -0.5f, 3}, {1, 1, 1});
  Rigidbody* kinematic = lift->gameObject()->AddComponent<Rigidbody>();
  kinematic->isKinematic = true;
  ContactLog* ground = Log(Box("Ground", {0, -1, 3}, {4, 1, 4}));  // touched by the kinematic body only
  GameObject* player = Object("Player", {-0.5f, 0, 0});
  player->AddComponent<CharacterController>()->height = 1;
  ContactLog* playerLog = player->AddComponent<ContactLog>();
  Step(2);
  EXPECT_EQ(wall->events, std::vector<std::string>{});
  EXPECT_EQ(ground->events, std::vector<std::string>{});
  // The player is the only partner the zone reports, although the wall lies inside it too. Two
  // steps give one enter and one stay.
  EXPECT_EQ(zone->events, (std::vector<std::string>{"TriggerEnter Player", "TriggerStay Player"}));
  EXPECT_EQ(playerLog->events, (std::vector<std::string>{"TriggerEnter Zone", "TriggerStay Zone"}));
}

TEST_F(EventsTest, ACollisionIsReportedToEachSideFromItsOwnPointOfView) {
  BoxCollider* ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  ContactLog* groundLog = Log(ground);
  SphereCollider* ball = Ball("Ball", {0, 2, 0}, 0.5f);
  ContactLog* ballLog = Log(ball);
  Rigidbody* body = ball->gameObject()->AddComponent<Rigidbody>();
  // The ball falls 1.5 before touching, which takes about 0.55 s and ends at roughly 5.4 m/s. That
  // leaves plenty of steps for stays and explains the bound of 4 on the relative velocity.
  Seconds(1.5);
  ASSERT_FALSE(ballLog->collisions.empty());
  EXPECT_EQ(ballLog->events.front(), "CollisionEnter Ground");
  EXPECT_EQ(ballLog->Count("CollisionEnter"), 1);
  EXPECT_GT(ballLog->Count("CollisionStay"), 10);
  const Collision& hit = ballLog->collisions.front();
  EXPECT_EQ(hit.collider.get(), ground);
  // The ground has no body, so the reference is empty and gameObject is the collider's own object.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(hit.gameObject.get(), ground->gameObject());
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_EQ(hit.contacts[0].thisCollider.get(), ball);
  EXPECT_EQ(hit.contacts[0].otherCollider.get(), ground);
  EXPECT_GT(hit.contacts[0].normal.y, 0.99f);  // from the ground towards the ball
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
  EXPECT_GT(hit.relativeVelocity.y, 4);  // the ground's velocity minus the falling ball's
  EXPECT_GT(hit.impulse.y, 0);

  // The same contact seen from the other side: normal, relative velocity and impulse all change
  // sign.
  const Collision& seen = groundLog->collisions.front();
  EXPECT_EQ(groundLog->events.front(), "CollisionEnter Ball");
  EXPECT_EQ(seen.rigidbody.get(), body);
  EXPECT_EQ(seen.transform.get(), ball->transform());
  EXPECT_LT(seen.contacts[0].normal.y, -0.99f);
  EXPECT_LT(seen.relativeVelocity.y, -4);
  EXPECT_LT(seen.impulse.y, 0);

  // The teleport breaks the contact without any bounce, and the next step must tell both sides.
  ball->transform()->SetPosition({0, 5, 0});
  Step();
  EXPECT_EQ(ballLog->events.back(), "CollisionExit Ground");
  EXPECT_EQ(groundLog->events.back(), "CollisionExit Ball");
}

TEST_F(EventsTest, AChildCollidersEventsAlsoReachItsBodysObject) {
  ContactLog* zone = Log(Zone());
  ContactLog* groundLog = Log(Box("Ground", {0, -3.5f, 0}, {10, 1, 10}));
  GameObject* car = Object("Car", {0, 0, 0});
  ContactLog* carLog = car->AddComponent<ContactLog>();
  SphereCollider* wheel = Ball("Wheel", {0, -0.5f, 0}, 0.5f, car->transform());
  ContactLog* wheelLog = Log(wheel);
  BoxCollider* sensor = Box("Sensor", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, car->transform());
  sensor->isTrigger = true;
  Step();  // the colliders are in the world as static ones before the body comes
  Rigidbody* body = car->AddComponent<Rigidbody>();
  // The wheel's lowest point starts at -1 and the ground's top is at -3. Falling 2 takes about
  // 0.64 s, so the car leaves the zone's centre and lands within the second.
  Seconds(1);
  EXPECT_EQ(wheel->attachedRigidbody(), body);
  EXPECT_EQ(carLog->events.front(), "TriggerEnter Zone");  // through the sensor (and the wheel)
  // The zone hears of each child collider by its own name, even though both belong to one body.
  EXPECT_EQ(zone->Count("TriggerEnter Sensor"), 1);
  EXPECT_EQ(zone->Count("TriggerEnter Wheel"), 1);
  // Only the wheel can collide, since the sensor is a trigger, so the car gets this exactly once.
  EXPECT_EQ(carLog->Count("CollisionEnter Ground"), 1);
  EXPECT_EQ(wheelLog->Count("CollisionEnter Ground"), 1);
  ASSERT_FALSE(carLog->collisions.empty());
  // The car's log received the event, yet the contact still names the child collider that touched.
  EXPECT_EQ(carLog->collisions.front().contacts[0].thisCollider.get(), wheel);
  ASSERT_FALSE(groundLog->collisions.empty());
  const Collision& seen = groundLog->collisions.front();
  EXPECT_EQ(seen.collider.get(), wheel);
  EXPECT_EQ(seen.gameObject.get(), car);  // the body's object, not the wheel's
  EXPECT_EQ(seen.rigidbody.get(), body);
}

}  // namespace
