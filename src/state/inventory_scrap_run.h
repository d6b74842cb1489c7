// Inventory's Scrap Run members: the countdown, the yields of the next run and the controls and
// anchors of the main screen's Scrap Run area. Included inside class Inventory
// (src/state/inventory.h); the operations live beside this file (scrap_run.cpp).

// --- State ---
int electricalWireValue = 0;
int switchesValue = 0;
int computerChipsValue = 0;
float cooldown = 0;
bool cooldownRunning = false;

// --- Properties ---
SS_PROPERTY(ElectricalWireValue, electricalWireValue)
SS_PROPERTY(SwitchesValue, switchesValue)
SS_PROPERTY(ComputerChipsValue, computerChipsValue)

// --- Elements (from the scene) ---
Label* cooldownText = nullptr;
Element* wiresTextTransform = nullptr;
Element* switchesTextTransform = nullptr;
Element* chipsTextTransform = nullptr;
Element* floatTextLocationTransform = nullptr;
Button* scrapRunButton = nullptr;

// --- Operations ---
// Starts the countdown (60 s less the cooldown level) unless one runs.
void ScrapRun();
// Every frame: shows the seconds left, or ends the run (yields, labels, floating gains) and starts
// the next.
void StartTimer();
// Draws the three yields and adds them to the stock.
void addScrap();
// A tap on the Scrap Run control shortens the countdown by the tap level plus one second.
void OnTap();
