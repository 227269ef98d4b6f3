#pragma once

#include <string>
#include <vector>

#include "Scripts/Objectives/DataObjectiveTracker.h"

class LevelBalancing;
class Product;
class Service;
class StationParameters;

/// Counts products served in a chain of two or more, at the listed kinds of station or at any.
class ComboServiceTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<ComboServiceTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<StationParameters>> stations;
};

/// Counts passengers checked out with a golden mood.
class GoldHeartsTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<GoldHeartsTracker>& schema);
    void InitInternal() override;
};

/// Counts the products that reach the tray, of the listed kinds or of any.
class PrepareAProductTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<PrepareAProductTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<Product>> products;
};

/// Counts quick services whose order passes both lists; an empty list lets any through.
class QuickServiceTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<QuickServiceTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<Service>> services;
    std::vector<AssetPtr<StationParameters>> stations;
};

/// Counts the units restocked: on the buttons of these names, as far as each had room when the restock
/// was heard; or, with no names, all that every restock brings.
class RefillTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<RefillTracker>& schema);
    void InitInternal() override;

    std::vector<std::string> buttonNames;
};

/// Succeeds once the score reaches the threshold of star number `maxCount`. It shows no progress.
class ReachXStarsTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<ReachXStarsTracker>& schema);
    void InitInternal() override;

private:
    void OnScoreChanged(int newScore);

    AssetPtr<LevelBalancing> level;
    int wantedIndex = 0;
};
