/*
 * Builds a small playable level out of generated asset files and gives tests the means to act in
 * it. Item descriptions become scene text, the text is written to disk, and loading the start
 * scene brings it to life. OpenKitchen has to come first, because the other helpers look up
 * buttons, the heroine or products that it provides. TapOn hands work to the heroine, LetHerFinish
 * steps the game until her queue is empty, and OnTray reports the result.
 */
#include "KitchenTest.h"

#include <fmt/ranges.h>

void KitchenTest::OpenKitchen(const std::vector<Item>& items, std::string_view recipes,
                              std::string_view tuning) {
    // The icons differ from product to product, so a test can tell by sprite name which product is
    // being shown.
    for (const auto& [product, icon] : {std::pair{"tea", "passport"},
                                        {"soup", "stamp"},
                                        {"dough", "suitcase"},
                                        {"bun", "luggageTag"},
                                        {"water", "water"}}) {
        Write(fmt::format("{}.yaml", product),
              fmt::format("{{ type: Product, sprite: Locations/CheckIn/Art/Icons/{} }}", icon));
    }
    // Doubled braces come out as single ones. The recipes go inside the list brackets, so an empty
    // string gives a kitchen without recipes.
    std::string floor = fmt::format(R"(
- {{ name: Ground, NavMeshSurface: , NavmeshGround: , ProjectedNavmesh: {{ vertices: [[-9, 1], [9, 1], [9, 7], [-9, 7]] }} }}
- {{ template: People/Hero, position: [0, 5] }}
- {{ name: Assembler, CompoundAssembler: {{ recipes: [{}] }} }}
)",
                                    recipes);
    // Buttons stand 2 apart from x = -4, so three items are at -4, -2 and 0. The ground ends at x
    // = 9, which leaves room for seven, the last at 8.
    for (int x = -4; const Item& item : items) {
        floor += fmt::format(
            "- {{ name: {}, template: Products/{}, position: [{}, 3], {},\n"
            "    SpriteRenderer: {{ sprite: Locations/CheckIn/Art/Furniture/waterStand }} }}\n",
            item.name, item.kind, x, item.component);
        x += 2;
    }
    Write("Floor.scene.yaml", floor);
    Write("Shift.yaml", fmt::format("{{ extends: Levels/Shift, {} }}", tuning));
    Write("Kitchen.yaml", "{ type: Location, commonScenes: [Levels/Level, Floor], levels: [Shift] }");
    Write("Map.yaml", "{ type: Location, isGameplayLocation: false }");
    Write("LevelsManifest.yaml",
          "{ type: LevelsManifest, startScene: Start, firstLocation: Map, locations: [Map, Kitchen] }");
    Write("Start.scene.yaml", R"(
        - template: Audio/AudioManagers
        - template: Interface/Loading/LoadingCanvas
        - GameStart: { firstGameplayLevel: Shift })");
    // Every file must be written before this, since loading reads them.
    Scenes::Load("Start");
    StepUntilEvent("startOfShift");
    StepSeconds(1);
}

void KitchenTest::TapOn(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons)
        Tap(WorldToScreenPoint(Get<Transform>(button).Position() + Vector3(0, 0.5f, 0), Camera::Main()));
}

void KitchenTest::LetHerFinish() {
    // The queue counts as empty when its first entry is null.
    StepUntil([] { return !Hero::Instance()->FirstParamInQueue(); });
}

void KitchenTest::Fetch(std::initializer_list<std::string_view> buttons) {
    TapOn(buttons);
    LetHerFinish();
}

// Empty slots are skipped, so an empty tray gives an empty string.
std::string KitchenTest::OnTray() {
    std::vector<std::string> names;
    for (const Inventory::SlotPtr& slot : Tray().GetAllSlots()) {
        if (slot->IsFull()) names.push_back(slot->product()->Name());
        if (slot->IsReserved()) names.push_back("(" + slot->product()->Name() + ")");
    }
    return fmt::format("{}", fmt::join(names, " "));
}

void KitchenTest::Serve(std::string_view product) {
    // Raises the event directly, so no customer is needed. Nothing here checks that the product is
    // on the tray.
    Kvo::GameEventSystem::Events().inventoryProductConsumed.Invoke(Resources::Load<Product>(product));
}
