// Keyboard focus and open panels. The core marks the topmost panel with data-layer="top"; when
// one comes up, focus moves into it (remembering the control that had it), Tab keeps to it, and
// when it goes focus returns to that control. Nothing here decides what shows.

const FOCUSABLE = 'button, [href], input, select, textarea, [tabindex]:not([tabindex="-1"])';

const visible = (node) => Boolean(node?.isConnected && node.getClientRects().length > 0);
const focusables = (panel) => [...panel.querySelectorAll(FOCUSABLE)].filter(visible);

function focusInto(panel, preferred) {
  if (visible(preferred) && panel.contains(preferred)) {
    preferred.focus({ preventScroll: true });
    return;
  }
  const items = focusables(panel);
  const first = items.find((node) => !node.classList.contains('btn-close')) ?? items[0];
  if (first) {
    first.focus({ preventScroll: true });
  } else {
    panel.tabIndex = -1;
    panel.focus({ preventScroll: true });
  }
}

// Whether the node sits in a root element of the tree that is neither a panel nor the screen the
// panels cover.
function aboveThePanels(node) {
  const root = node?.closest?.('#game > *');
  return Boolean(root && !root.matches('.panel, .screen'));
}

// root: the element tree's container. Returns a function that stops watching.
export function connectFocus(root) {
  const doc = root.ownerDocument;
  // The panels that show, oldest first, each with the control that had focus before it opened.
  let stack = [];

  const topPanel = () => root.querySelector(':scope > [data-layer="top"]');

  const update = () => {
    const top = topPanel();
    if (top === (stack.at(-1)?.panel ?? null)) return;
    const gone = stack.filter((entry) => !entry.panel.hasAttribute('data-layer'));
    stack = stack.filter((entry) => entry.panel.hasAttribute('data-layer'));
    // The control to go back to: the opener of the panel that closed last and can still be seen.
    const back =
      gone
        .map((entry) => entry.opener)
        .reverse()
        .find(visible) ?? null;
    if (!top) {
      back?.focus({ preventScroll: true });
      return;
    }
    const known = stack.findIndex((entry) => entry.panel === top);
    if (known >= 0) {
      // A panel under another one is on top again.
      stack.push(...stack.splice(known, 1));
      focusInto(top, back);
      return;
    }
    // A panel opened from inside one that closed goes back where that one would have.
    const active = doc.activeElement;
    const fromGone = gone.find((entry) => entry.panel.contains(active));
    stack.push({ panel: top, opener: fromGone ? back : active });
    // An overlay above the panels (the tutorial's highlight) may have taken the focus on purpose.
    if (!top.contains(active) && !aboveThePanels(active)) focusInto(top, null);
  };

  const observer = new MutationObserver(update);
  observer.observe(root, { subtree: true, attributes: true, attributeFilter: ['data-layer'] });

  // Tab and Shift+Tab go round the controls of the topmost panel.
  const onKey = (event) => {
    if (event.key !== 'Tab') return;
    const top = topPanel();
    if (!top) return;
    const items = focusables(top);
    if (items.length === 0) {
      event.preventDefault();
      return;
    }
    const index = items.indexOf(doc.activeElement);
    let next = null;
    if (index < 0) next = event.shiftKey ? items.at(-1) : items[0];
    else if (event.shiftKey && index === 0) next = items.at(-1);
    else if (!event.shiftKey && index === items.length - 1) next = items[0];
    if (next) {
      event.preventDefault();
      next.focus();
    }
  };
  doc.addEventListener('keydown', onKey);

  return () => {
    observer.disconnect();
    doc.removeEventListener('keydown', onKey);
  };
}
