// Inventory's reference to the statistics, which every component that counts something reaches
// through its inventory. Included inside class Inventory (src/state/inventory.h).

ss::Statistics* statistics = nullptr;
