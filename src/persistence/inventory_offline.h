// Inventory's offline allowance members: the minutes of offline time left, its labels and panels,
// and the payout labels of the welcome panel. Included inside class Inventory
// (src/state/inventory.h); the operations live beside this file (offline_earnings.cpp).

// --- State ---
int offlineMinutes = 0;
int offlineMinutesMax = 720;
std::string offlineHoursMaxedOut = "Max Hours Reached!";

// --- Properties ---
SS_PROPERTY(OfflineMinutes, offlineMinutes)
SS_PROPERTY(OfflineMinutesMax, offlineMinutesMax)

// --- Elements (from the scene) ---
Canvas* offlineEarningsCanvas = nullptr;
Canvas* offlineEarningsLoginCanvas = nullptr;
// The allowance labels, the payout labels of the welcome panel, and the spot the allowance
// refusal floats from.
Label* offlineHoursText = nullptr;
Label* offlineHoursInsideText = nullptr;
Label* wiresAddedText = nullptr;
Label* switchesAddedText = nullptr;
Label* chipsAddedText = nullptr;
Label* cashAddedText = nullptr;
Element* offlineHoursWatchButtonTransform = nullptr;

// --- Operations ---
// The reward of a finished offline-hours video: top-up, labels, allowance panel hidden.
void OfflineEarningsButton();
// +240 minutes, at most up to 720; the labels are not refreshed.
void AddOfflineEarningTime();
// Both allowance labels show the whole hours, red at 0, white below 720, green at 720.
void UpdateOfflineEarningsText();
