// Turns page events into the core's input calls. Nothing here decides what a control does: a tap
// names the button, and the core answers.
import { PointerKind } from './core.js';

const buttonOf = (target) => target?.closest?.('[data-kind="button"]') ?? null;

// core: the wrapper of core.js; root: the element tree's container. Returns a function that
// removes every listener.
export function connectInput(core, root) {
  const listeners = [];
  const listen = (target, type, handler, options) => {
    target.addEventListener(type, handler, options);
    listeners.push(() => target.removeEventListener(type, handler, options));
  };

  listen(root, 'click', (event) => {
    const button = buttonOf(event.target);
    if (button) core.press(button.dataset.el);
  });
  listen(root, 'pointerdown', (event) => {
    const button = buttonOf(event.target);
    if (button) core.pointer(button.dataset.el, PointerKind.Down);
  });
  listen(root, 'pointerup', (event) => {
    const button = buttonOf(event.target);
    if (button) core.pointer(button.dataset.el, PointerKind.Release);
  });
  // The browser took the pointer over (a touch turned into a scroll or a gesture).
  listen(root, 'pointercancel', (event) => {
    const button = buttonOf(event.target);
    if (button) core.pointer(button.dataset.el, PointerKind.Cancel);
  });
  // pointerleave does not bubble but passes ancestors in the capture phase; only leaving the
  // button itself counts, not leaving its label.
  listen(
    root,
    'pointerleave',
    (event) => {
      if (event.target?.dataset?.kind === 'button') {
        core.pointer(event.target.dataset.el, PointerKind.Leave);
      }
    },
    true,
  );
  // A long press must not open a menu or select text on a game control.
  listen(root, 'contextmenu', (event) => {
    if (buttonOf(event.target)) event.preventDefault();
  });

  const back = () => core.back();
  listen(window, 'keydown', (event) => {
    if (event.key === 'Escape' && !event.repeat) back();
  });
  // The phone's back button: keep one extra history entry and put it back after each use (a
  // reload finds it still there).
  if (!history.state?.scrapsmith) history.pushState({ scrapsmith: true }, '');
  listen(window, 'popstate', () => {
    history.pushState({ scrapsmith: true }, '');
    back();
  });

  listen(document, 'visibilitychange', () => core.focus(document.visibilityState === 'visible'));

  return () => listeners.splice(0).forEach((remove) => remove());
}
