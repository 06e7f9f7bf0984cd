// Buyer.cpp: a buyer's enrolment, its walk up the line, and the flight of its item to a unit.
#include "game/puzzle/Buyer.h"

#include "game/main/GameController.h"
#include "game/puzzle/AllShotManager.h"
#include "game/puzzle/BuyerManager.h"
#include "game/puzzle/Food.h"
#include "game/puzzle/Rules.h"
#include "game/ui/CanvasController.h"
#include "platform/anim/Tween.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

// Gives a buyer its item model and its place in a line, then flies that item onto a unit's stack.
// Init must run with the buyer already placed under its line, because enrolment sorts by the world
// z it has at that moment. The line moves the buyer up through MoveTarget, and the first buyer's
// arrival names the new head. A unit calls DoFill, whose routine takes the buyer out of the line,
// flies the item and finally reports the landing to the unit.
void Buyer::Init(int c) {
    EatType = c;
    SelectModel();
    buyerManager = FindInParent<BuyerManager>(true);
    buyerManager->GetBuyer(this);
    AllShotManager::Instance()->GetBuyer(this);
}

void Buyer::SelectModel() {
    Ref<SceneObject>& entry = At(FruitList, EatType);
    if (!entry.Get() && makeItem) entry = makeItem(tf(), EatType);
    SceneObject* item = entry.Checked();
    item->SetActive(true);
    fruit = item;
}

void Buyer::SetType(int c) {
    EatType = c;
    SelectModel();
}

void Buyer::MoveTarget(Vector3 a, float timer, bool first) {
    TweenHandle h = Tween::Move(tf(), a, timer).SetEase(Ease::Linear);
    if (first) {
        Ref<Buyer> self(this);
        h.OnComplete([self] {
            if (Buyer* b = self.Get()) b->buyerManager->GetLastBuyer();
        });
    }
}

void Buyer::DoFill(Food* model, Transform* t) {
    // The serving's coin, seen leaving the buyer for the counter.
    A::CC()->CoinFrom(tf()->Position() + Vector3(0, 0.8f, 0));
    // Taken before the item joins the stack, so the count leaves the item itself out: with two
    // items already there it lands at local height 0.3.
    Vector3 landing = t->TransformPoint(Vector3(0, static_cast<float>(t->ChildCount()) * 0.15f, 0));
    fruit->GetTransform()->SetParent(t, true);
    StartRoutine(doMove(Ref<Food>(model), Ref<Transform>(t), landing));
}

Routine Buyer::doMove(Ref<Food> model, Ref<Transform> t, Vector3 landing) {
    Vector3 s = fruit->GetTransform()->Position();
    Vector3 k = fruit->GetTransform()->LocalScale();
    // Runs before the flight, so the line closes up while the item is still in the air.
    buyerManager->ShotDone(this);
    float p = 0;
    while (p < 1) {
        p += 2 * Time::DeltaTime();
        Transform* item = fruit->GetTransform();
        Vector3 stack = t->Position();
        // Under reduced motion the item is on the stack at once; the serving's time stays.
        const float shown = GameController::IsReducedMotion ? 1 : p;
        // x and z follow the stack's present position each frame, while the height stays the one
        // worked out in DoFill.
        Vector3 pos = Vector3::Lerp(s, Vector3(stack.x, landing.y, stack.z), shown);
        pos.y += curve.Evaluate(shown) * 0.5f;
        item->Position(pos);
        item->LocalScale(Vector3::Lerp(k, Vector3::One(), shown));
        co_await NextBoardFrame();
    }
    model->DoScaleWaterSize();
}
