/*
 * Writes small YAML assets, templates and scenes, loads them through Resources or LoadScene, and
 * checks the objects that come out. The types declared first give the data something to fill:
 * assets that refer to assets, components that hold assets, lists of a base type, and an abstract
 * component. Callbacks are followed through the journal of the Probe, which notes the object's
 * name and the word it was given. Tests that expect mistakes collect them with TakeErrors after
 * each load, so that one load's errors don't mix with the next one's.
 */
#include "Engine/Assets/Callbacks.h"
#include "Engine/Scene/Blueprint.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Flavour { Sweet, Salty };

struct Topping : Described {};

struct Sprinkles : Topping {
    static void Describe(Schema<Sprinkles>& schema) {
        schema.Field("count", &Sprinkles::count).Field("from", &Sprinkles::from);
    }
    int count = 1;
    Ref<Probe> from;
};

struct Snack : Asset {
    static void Describe(Schema<Snack>& schema) {
        schema.Field("price", &Snack::price)
            .Field("flavour", &Snack::flavour)
            .Field("side", &Snack::side)
            .Field("stall", &Snack::stall);
    }
    int price = 5;
    Flavour flavour = Flavour::Sweet;
    AssetPtr<Snack> side;
    // Lets an asset point at a template, which may in turn use the asset.
    Ref<GameObject> stall;
};

struct Stall : Component {
    static void Describe(Schema<Stall>& schema) {
        schema.Field("snack", &Stall::snack)
            .Field("toppings", &Stall::toppings)
            .Field("sign", &Stall::sign)
            .Field("onSale", &Stall::onSale);
    }
    AssetPtr<Snack> snack;
    // Elements are held by pointer to the base, so that a list can mix kinds of topping; the
    // "type" key in the data picks the class.
    std::vector<std::shared_ptr<Topping>> toppings;
    Color sign;
    Callbacks<std::string> onSale;
};

struct BigStall : Stall {};

/// A stall that is always some kind of truck.
struct Kiosk : Stall {
    // Being pure virtual, this keeps a Kiosk from being created by itself, though a template may
    // still describe one.
    virtual int Wheels() const = 0;
};

struct FoodTruck : Kiosk {
    static void Describe(Schema<FoodTruck>& schema) {
        // A class with its own Describe must take in the fields of its base, or "sign" and "snack"
        // would be unknown on a FoodTruck.
        schema.Inherit<Kiosk>().Field("wheels", &FoodTruck::wheels);
    }
    int Wheels() const override { return wheels; }
    int wheels = 4;
};

ENGINE_REGISTER(Sprinkles);
ENGINE_REGISTER(Snack);
ENGINE_REGISTER(Stall);
ENGINE_REGISTER(BigStall);
ENGINE_REGISTER(Kiosk);
ENGINE_REGISTER(FoodTruck);

class Loading : public EngineTest {};

TEST_F(Loading, AssetsExtendOneAnotherAndAreSharedUntilCopied) {
    Write("Food/Plain.yaml", "{ type: Snack, price: 7, flavour: salty }");
    // Fancy takes the flavour from Plain by extending it, and also holds Plain itself as its side.
    Write("Food/Fancy.yaml", "{ extends: Food/Plain, price: 9, side: Food/Plain }");
    const auto fancy = Resources::Load<Snack>("Food/Fancy");
    EXPECT_EQ(fancy->price, 9);
    EXPECT_EQ(fancy->flavour, Flavour::Salty);
    // LoadAll must give the very same objects as Load, not second copies.
    EXPECT_THAT(Resources::LoadAll<Snack>("Food"), ElementsAre(fancy, fancy->side));
    EXPECT_FALSE(Resources::Load<Snack>("Food/../Food/Plain"));

    // The copy is shallow: its price can change without touching the original, while its side is
    // still the shared Plain.
    const auto copy = CopyAsset(*fancy);
    copy->price = 1;
    EXPECT_EQ(copy->Name(), "Fancy");
    EXPECT_EQ(copy->side, fancy->side);
    EXPECT_EQ(fancy->price, 9);
}

TEST_F(Loading, OnlyAssetsThatNothingHoldsAreFreed) {
    Write("A.yaml", "{ type: Snack, side: B }");
    Write("B.yaml", "type: Snack");
    auto held = Resources::Load<Snack>("A");
    // A weak pointer watches B without holding it, so that A alone keeps it alive.
    const std::weak_ptr side = held->side;
    Resources::FreeUnused();
    EXPECT_EQ(Resources::Load<Snack>("A"), held);
    held.reset();
    // One call must free B too, although B is held until A itself has gone.
    Resources::FreeUnused();
    EXPECT_TRUE(side.expired());
}

TEST_F(Loading, OverridesReachIntoNestedTemplatesAndLeaveTheRest) {
    // The snack is written in place here, so a scene can override one of its fields and keep the
    // other.
    Write("Counter.template.yaml", "{ BigStall: { sign: '#f00', snack: { price: 3, flavour: salty } } }");
    Write("Shop.template.yaml", "children: [{ name: Hall, children: [{ template: Counter }] }]");
    LoadScene(R"(
- template: Shop
  children:
    - { name: Hall/Counter, BigStall: { snack: { price: 4 } } }
    - { name: Door }
)");
    // "Hall/Counter" names an object two levels down inside the template and changes that one,
    // whereas Door matches nothing and is added as a new child after Hall, at index 1.
    const auto& stall = Get<Stall>("/Shop/Hall/Counter");
    EXPECT_EQ(stall.sign, Color::red);
    EXPECT_EQ(stall.snack->price, 4);
    EXPECT_EQ(stall.snack->flavour, Flavour::Salty);
    EXPECT_EQ(Get<Transform>("Door").SiblingIndex(), 1);
}

TEST_F(Loading, ATemplateNamesItsOwnClassInPlaceOfItsBasesAbstractOne) {
    Write("Kiosk.template.yaml",
          "Kiosk: { sign: '#f00', snack: { price: 3 }, onSale: { call: Probe.Say, target: ./Awning } }\n"
          "children: [{ name: Awning, Probe: {} }]");
    // FoodTruck stands in for the Kiosk component it derives from, and the two snacks are merged:
    // the price 3 comes from one template and the flavour from the other.
    Write("Truck.template.yaml", "{ template: Kiosk, FoodTruck: { wheels: 6, snack: { flavour: salty } } }");
    EXPECT_TRUE(IsBase(TemplateBlueprint("Kiosk")));
    EXPECT_FALSE(IsBase(TemplateBlueprint("Truck")));

    LoadScene("- { template: Truck }\n- { template: Kiosk }");
    // A template whose component is abstract serves as a base; placing it in a scene is an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Kiosk is no component that can be added")));
    const std::vector<Ref<Stall>> stalls = FindObject("Truck")->GetComponents<Stall>();
    // Two stalls would mean that FoodTruck was added beside the Kiosk instead of replacing it.
    ASSERT_EQ(stalls.size(), 1);
    auto& truck = dynamic_cast<FoodTruck&>(*stalls[0]);
    EXPECT_EQ(truck.Wheels(), 6);
    EXPECT_EQ(truck.sign, Color::red);
    EXPECT_EQ(truck.snack->price, 3);
    EXPECT_EQ(truck.snack->flavour, Flavour::Salty);
    Probe::TakeJournal();
    // The target ./Awning was written in the Kiosk template, yet must lead to the Awning inside
    // this truck.
    truck.onSale.Invoke("open");
    EXPECT_EQ(Probe::TakeJournal(), "Awning.open");
}

TEST_F(Loading, ACopyRemapsInnerReferencesAndKeepsOuterOnes) {
    LoadScene(R"(
- name: Shop
  Probe: { other: /Mill }
  Stall:
    toppings: [{ type: Sprinkles, count: 3, from: ./Jar }]
    onSale: [{ call: Probe.Say, target: ./Jar }, { call: Probe.Say, with: thanks }]
  children: [{ name: Jar, Probe: { other: .. } }]
- { name: Mill, Probe: {} }
)");
    const Ref<Stall> copy = Instantiate(Get<Stall>("Shop"));
    const auto& sprinkles = dynamic_cast<const Sprinkles&>(*copy->toppings.at(0));
    EXPECT_EQ(sprinkles.count, 3);
    // The Jar's ".." must lead to the copied Shop, while /Mill lies outside of what was copied and
    // stays the same object.
    EXPECT_EQ(sprinkles.from->other, copy->GetComponent<Probe>());
    EXPECT_EQ(copy->GetComponent<Probe>()->other, &Get<Probe>("Mill"));

    // The new names tell the copies from the originals, which would show up in the journal as Jar
    // and Shop.
    sprinkles.from->GetGameObject().SetName("NewJar");
    copy->GetGameObject().SetName("NewShop");
    Probe::TakeJournal();
    copy->onSale.Invoke("sold");
    // The second call has no target, so it goes to the Probe beside the Stall, and its "with"
    // replaces the word "sold".
    EXPECT_EQ(Probe::TakeJournal(), "NewJar.sold NewShop.thanks");
}

TEST_F(Loading, ATemplateMayReferToTheAssetThatAsksForIt) {
    Write("Bun.yaml", "{ type: Snack, stall: Cart }");
    Write("Cart.template.yaml", "{ Stall: { snack: Bun }, Probe: { other: Cart } }");
    const auto bun = Resources::Load<Snack>("Bun");
    // Cart asks for Bun while Bun is still being loaded, and must be given that same object
    // instead of starting another load without end.
    EXPECT_EQ(bun->stall->GetComponent<Stall>()->snack, bun);
    EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(Loading, AMistakeIsNamedWithFileAndLineAndTheRestLoads) {
    Write("Bun.yaml", "type: Snack");
    Write("Cart.template.yaml", "Stall: {}");
    Write("Loop.template.yaml", "\nchildren: [{ template: Loop }]");
    Write("Ring.yaml", "\nextends: Ring");
    Write("Knot.yaml", "type: Snack\nside: Knot");
    Write("Coil.yaml", "type: Snack\nside: { extends: Coil }");
    Write("Cut.template.yaml", "name: Cut\nStall: { sign: [1,");
    Write("Alias.template.yaml", "\nchildren: &self [*self]");
    // So many open brackets must end in an error and not exhaust the stack.
    Write("Deep.template.yaml", "\nchildren: " + std::string(5000, '['));
    // A folder with the name of a template file must not pass for a template.
    std::filesystem::create_directories(scratch / "data/Hollow.template.yaml");
    const struct {
        const char* entry;
        const char* where;
        const char* problem;
    } cases[] = {
        {"Stal: {}", ".scene.yaml:2", "unknown type 'Stal'; did you mean 'Stall'?"},
        {"postion: 1", ".scene.yaml:2", "did you mean 'position'?"},
        {"Stall: { snak: Bun }", ".scene.yaml:2", "did you mean 'snack'?"},
        {"Stall: { snack: Bum }", ".scene.yaml:2", "did you mean 'Bun'?"},
        {"Stall: { snack: { flavour: salt } }", ".scene.yaml:2", "did you mean 'Salty'?"},
        {"Stall: { snack: { price: 1.5 } }", ".scene.yaml:2", "expected a whole number"},
        {"Stall: { toppings: [Snack] }", ".scene.yaml:2", "can't be made of Snack"},
        {"Stall: { onSale: Stall.SetEnable }", ".scene.yaml:2", "did you mean 'SetEnabled'?"},
        {"Stall: { onSale: Stall.SetEnabled }", ".scene.yaml:2", "needs a value"},
        {"Probe: { other: /Nxt }", ".scene.yaml:2", "did you mean '/Next'?"},
        {"Probe: { other: Cart }", ".scene.yaml:2", "'Cart' has no Probe"},
        {"Snack: {}", ".scene.yaml:2", "no component"},
        {"template: Kart", ".scene.yaml:2", "did you mean 'Cart'?"},
        {"template: Loop", "Loop.template.yaml:2", "contains itself"},
        {"template: Cut", "Cut.template.yaml:", "end of sequence"},
        {"template: Alias", "Alias.template.yaml:2", "contains itself"},
        {"template: Deep", "Deep.template.yaml:2", "nests too deep"},
        {"template: Hollow", ".scene.yaml:2", "unknown template 'Hollow'; did you mean 'Loop'?"},
        {"Stall: { snack: Ring }", "Ring.yaml:2", "extends itself"},
        {"Stall: { snack: Knot }", "Knot.yaml:2", "refers back to itself"},
        {"Stall: { snack: Coil }", "Coil.yaml:2", "contains itself"},
    };
    for (const auto& [entry, where, problem] : cases) {
        const Ref<Scene> scene = LoadScene(fmt::format("- name: Faulty\n  {}\n- name: Next", entry));
        // Each case must give exactly one error, holding both the place and the problem; a
        // follow-up error would fail it too.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(where), HasSubstr(problem)))) << entry;
        // The object after the faulty one must still be there.
        EXPECT_EQ(scene->Roots().back()->Name(), "Next");
    }
}

TEST_F(Loading, NoTruncationOfAFileDoesHarm) {
    Write("Cart.template.yaml", "children: [{ name: Wheel }]");
    const std::string whole = R"(
- name: Shop
  template: Cart
  rect: { anchors: [0, 0, 1, 1], size: [4, 5] }
  Stall:
    snack: { price: 2, side: { flavour: salty } }
    toppings: [{ type: Sprinkles, from: ./Wheel }]
    onSale: { call: Probe.Say, target: ./Wheel }
  children:
    - name: Wheel
      Probe: { other: . }
)";
    // Loads every beginning of the text that is shorter than the whole, from nothing at all up to
    // one character less.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        LoadScene(whole.substr(0, length));
        // Each also accepts an empty list, since some beginnings are valid scenes. Where there are
        // errors, all must name the scene file.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr(".scene.yaml:")));
    }
}

}  // namespace
}  // namespace Engine
