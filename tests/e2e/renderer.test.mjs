// The renderer on its own, fed element trees and changes by hand in a blank page: it must draw
// exactly what the JSON says, and treat every text as text.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { useSite } from './harness.mjs';

let page;

useSite({
  async ready({ browser, site }) {
    page = await browser.newPage();
    // A page of the site's origin with the stylesheet and no game, so the renderer can be imported.
    const body = '<!doctype html><link rel="stylesheet" href="/page.css"><main id="root"></main>';
    await page.route(`${site.url}blank.html`, (route) =>
      route.fulfill({ contentType: 'text/html', body }),
    );
    await page.goto(`${site.url}blank.html`);
  },
});

// One entry of a tree: name, kind, parent, then the kind's properties.
const el = (name, kind, parent, props = {}) => ({
  name,
  kind,
  parent,
  style: '',
  active: true,
  ...props,
});
const screen = el('screen', 'group', null, { style: 'screen' });

// Builds `tree`, applies each of `frames` in turn (objects are sent as JSON, strings as they are)
// and returns what `probe(root, node)` reads from the page.
function render(tree, frames, probe) {
  return page.evaluate(
    async ([tree, frames, probe]) => {
      const { Renderer } = await import('/js/renderer.js');
      const root = document.getElementById('root');
      const renderer = new Renderer(root);
      renderer.build(JSON.stringify({ elements: tree }));
      for (const frame of frames) {
        renderer.apply(typeof frame === 'string' ? frame : JSON.stringify(frame));
      }
      const node = (name) => root.querySelector(`[data-el="${CSS.escape(name)}"]`);
      return new Function('root', 'node', `return (${probe})(root, node);`)(root, node);
    },
    [tree, frames, probe.toString()],
  );
}

test('builds nodes in tree order with their kind, name, classes and flags', async () => {
  const tree = [
    screen,
    el('panel', 'canvas', 'screen', { style: 'panel', shown: false }),
    el('ok', 'button', 'panel', { style: 'btn btn-primary', color: [1, 0.5, 0, 1] }),
    el('okLabel', 'label', 'ok', { style: 'btn-label', text: 'OK', active: false }),
    el('bar', 'image', 'screen', { style: 'bar-fill', fill: 0.25 }),
    el('list', 'scrollview', 'screen', { vertical: false }),
  ];
  // The hidden panel's inside is built once the panel shows; it is hidden again in the same
  // frame, so its flag is as the tree says.
  const opened = { changed: [{ name: 'panel', shown: true }] };
  const closed = { changed: [{ name: 'panel', shown: false }] };
  const seen = await render(tree, [opened, closed], (root, node) => ({
    order: [...root.querySelectorAll('[data-el]')].map(
      (n) => `${n.parentElement.dataset.el ?? '-'}>${n.dataset.el}:${n.dataset.kind}`,
    ),
    button: [node('ok').tagName, node('ok').type, node('ok').className],
    tint: node('ok').style.getPropertyValue('--tint'),
    flags: [node('panel'), node('okLabel'), node('list'), node('screen')].map((n) => ({
      ...n.dataset,
    })),
    fill: node('bar').barFill.fill,
  }));
  assert.deepEqual(seen.order, [
    '->screen:group',
    'screen>panel:canvas',
    'panel>ok:button',
    'ok>okLabel:label',
    'screen>bar:image',
    'screen>list:scrollview',
  ]);
  assert.deepEqual(seen.button, ['BUTTON', 'button', 'btn btn-primary']);
  assert.equal(seen.tint, 'rgb(255 128 0 / 1)');
  assert.deepEqual(seen.flags, [
    { el: 'panel', kind: 'canvas', shown: 'false' },
    { el: 'okLabel', kind: 'label', active: 'false' },
    { el: 'list', kind: 'scrollview', vertical: 'false' },
    { el: 'screen', kind: 'group' },
  ]);
  assert.equal(seen.fill, 0.25);
});

test('a hidden element is built empty; its inside, changes kept, when it shows or the page is idle', async () => {
  const tree = [
    screen,
    el('panel', 'canvas', 'screen', { style: 'panel', shown: false }),
    el('title', 'label', 'panel', { text: 'old' }),
    el('more', 'group', 'panel', { active: false }),
    el('moreText', 'label', 'more', { text: 'inside' }),
    el('later', 'group', 'screen', { shown: false }),
    el('laterText', 'label', 'later', { text: 'idle' }),
  ];
  const seen = await page.evaluate(async (tree) => {
    const { Renderer } = await import('/js/renderer.js');
    const root = document.getElementById('root');
    const renderer = new Renderer(root);
    const names = () => [...root.querySelectorAll('[data-el]')].map((n) => n.dataset.el);
    const text = (name) => root.querySelector(`[data-el="${name}"]`)?.textContent ?? null;
    renderer.build(JSON.stringify({ elements: tree }));
    const atStart = names();
    renderer.apply(JSON.stringify({ changed: [{ name: 'title', text: 'new' }] }));
    const changedWhileHidden = names().includes('title');
    renderer.apply(JSON.stringify({ changed: [{ name: 'panel', shown: true }] }));
    const shown = [names(), text('title')];
    renderer.buildWhenIdle();
    await new Promise((resolve) => {
      const check = () =>
        root.querySelector('[data-el="laterText"]') ? resolve() : setTimeout(check, 10);
      check();
    });
    return { atStart, changedWhileHidden, shown, idle: [names(), text('laterText')] };
  }, tree);
  assert.deepEqual(seen.atStart, ['screen', 'panel', 'later']);
  assert.equal(seen.changedWhileHidden, false);
  assert.deepEqual(seen.shown, [['screen', 'panel', 'title', 'more', 'later'], 'new']);
  assert.deepEqual(seen.idle, [
    ['screen', 'panel', 'title', 'more', 'moreText', 'later', 'laterText'],
    'idle',
  ]);
});

test('label texts are text: size tags become spans, everything else is escaped', async () => {
  const markup = '<b>b</b> & <img src=x onerror=alert(1)>';
  // [case, text from the core, text on the page, size spans as "size:text"]
  const cases = [
    ['plain', 'Cash: $1,000.00 ', 'Cash: $1,000.00 ', []],
    ['markup', markup, markup, []],
    ['size', 'Level <size=15>3 / 10</size>!', 'Level 3 / 10!', ['15:3 / 10']],
    ['nested', '<size=20>a<size=12>b</size>c</size>', 'abc', ['20:abc', '12:b']],
    ['unclosed', '<size=9>tail', 'tail', ['9:tail']],
    ['stray close', 'a</size>b', 'a</size>b', []],
    ['not a size', '<size=big>x</size>', '<size=big>x</size>', []],
    ['lines', 'one\ntwo', 'one\ntwo', []],
  ];
  const tree = [screen, ...cases.map(([name, text]) => el(name, 'label', 'screen', { text }))];
  const seen = await render(tree, [], (root) =>
    [...root.querySelectorAll('[data-kind="label"]')].map((n) => ({
      text: n.textContent,
      markup: n.querySelectorAll('*:not(.rich-size)').length,
      spans: [...n.querySelectorAll('.rich-size')].map(
        (s) => `${s.style.fontSize.match(/\* (\d+)/)[1]}:${s.textContent}`,
      ),
    })),
  );
  cases.forEach(([name, , text, spans], i) => {
    assert.deepEqual(seen[i], { text, markup: 0, spans }, name);
  });
});

test('a label keeps its text node while the text stays plain, beside its own child elements', async () => {
  const tree = [
    screen,
    el('plain', 'label', 'screen', { text: 'a' }),
    el('parent', 'label', 'screen', { text: 'x' }),
    el('child', 'label', 'parent', { text: 'inner' }),
  ];
  // [text for both labels, what each label reads afterwards]
  const steps = [
    ['b', 'b'],
    ['<size=10>big</size> small', 'big small'],
    ['c <d>', 'c <d>'],
    ['', ''],
    ['e', 'e'],
    ['f', 'f'],
  ];
  const frames = steps.map(([text]) => ({
    changed: [
      { name: 'plain', text },
      { name: 'parent', text },
    ],
  }));
  const states = await page.evaluate(
    async ([tree, frames]) => {
      const { Renderer } = await import('/js/renderer.js');
      const root = document.getElementById('root');
      const renderer = new Renderer(root);
      renderer.build(JSON.stringify({ elements: tree }));
      const plain = root.querySelector('[data-el="plain"]');
      const parent = root.querySelector('[data-el="parent"]');
      let before = plain.firstChild;
      return frames.map((frame) => {
        renderer.apply(JSON.stringify(frame));
        const own = [...parent.childNodes].filter((n) => !n.dataset?.el);
        const sameNode = before !== null && plain.firstChild === before;
        before = plain.firstChild;
        return {
          plain: plain.textContent,
          sameNode,
          empty: plain.matches(':empty'),
          parent: own.map((n) => n.textContent).join(''),
          childLast: parent.lastChild.dataset?.el === 'child' && parent.lastChild.textContent,
        };
      });
    },
    [tree, frames],
  );
  steps.forEach(([, text], i) => {
    const { plain, empty, parent, childLast } = states[i];
    assert.deepEqual(
      { plain, empty, parent, childLast },
      {
        plain: text,
        empty: text === '',
        parent: text,
        childLast: 'inner',
      },
    );
  });
  // Plain after plain rewrites the same text node; after size spans or an empty text it is new.
  assert.deepEqual(
    states.map((s) => s.sameNode),
    [true, false, false, false, false, true],
  );
});

test('patches only what a frame names, and an empty frame changes nothing', async () => {
  const white = [1, 1, 1, 1];
  const tree = [
    screen,
    el('cash', 'label', 'screen', { style: 'cash', text: '$0', color: white }),
    el('warn', 'label', 'screen', { text: 'x', color: white }),
    el('auto', 'button', 'screen', { style: 'btn', color: white }),
    el('fill', 'image', 'screen', { style: 'bar-fill', fill: 0 }),
    el('panel', 'canvas', 'screen', { style: 'panel', shown: false }),
  ];
  const frames = [
    {
      changed: [
        { name: 'cash', text: '$5' },
        { name: 'fill', fill: 0.5 },
        { name: 'panel', shown: true },
      ],
    },
    '',
    {
      changed: [
        { name: 'warn', color: [1, 0.5803922, 0.5803922, 1] },
        { name: 'auto', color: [0.56078434, 1, 0.6, 1] },
        { name: 'cash', active: false },
        { name: 'nobody', text: 'ignored' },
      ],
    },
  ];
  const seen = await render(tree, frames, (root, node) => ({
    cash: [node('cash').textContent, node('cash').dataset.active, node('cash').style.color],
    warn: node('warn').style.color,
    tint: node('auto').style.getPropertyValue('--tint'),
    fill: node('fill').barFill.fill,
    panel: node('panel').dataset.shown,
  }));
  assert.deepEqual(seen, {
    cash: ['$5', 'false', ''],
    warn: 'rgb(255, 148, 148)',
    tint: 'rgb(143 255 153 / 1)',
    fill: 0.5,
    panel: undefined,
  });
});

test('copies are clones of their template placed in the parent, then removed', async () => {
  const tree = [
    screen,
    el('row', 'group', 'screen', { style: 'stock-row' }),
    el('valueText', 'template', null, { style: 'note', active: false }),
    el('valueTextLabel', 'label', 'valueText', { style: 'float-label', text: '' }),
  ];
  const copy = { name: 'valueText#7', template: 'valueText', parent: 'row', text: '+7' };
  const created = {
    created: [{ ...copy, x: 12.5, y: 40, life: 1.5 }],
    changed: [{ name: 'valueText#7/valueTextLabel', text: '+8' }],
  };
  const whileAlive = await render(tree, [created], (root, node) => {
    const copy = node('valueText#7');
    return {
      parent: copy.parentElement.dataset.el,
      classes: copy.className,
      kind: copy.dataset.kind,
      active: copy.dataset.active,
      place: [copy.style.left, copy.style.top, copy.style.getPropertyValue('--life')],
      label: node('valueText#7/valueTextLabel')?.textContent,
      visible: copy.checkVisibility(),
      template: [node('valueText').checkVisibility(), node('valueTextLabel').textContent],
    };
  });
  assert.deepEqual(whileAlive, {
    parent: 'row',
    classes: 'note floating',
    kind: 'group',
    active: undefined,
    place: ['12.5px', '40px', '1.5s'],
    label: '+8',
    visible: true,
    template: [false, ''],
  });
  const gone = await render(tree, [created, { destroyed: ['valueText#7'] }], (root, node) => [
    node('valueText#7'),
    node('valueText#7/valueTextLabel'),
    root.querySelectorAll('.floating').length,
  ]);
  assert.deepEqual(gone, [null, null, 0]);
});

test('floating texts are drawn on a layer over their place; crowded-out ones retire, and all go when destroyed', async () => {
  const tree = [
    { ...screen, id: 1 },
    el('row', 'group', 'screen', { id: 2, style: 'stock-row' }),
    el('tapText', 'template', null, {
      id: 5,
      style: 'float float-tap',
      active: false,
      attrs: { crowd: '2' },
    }),
    el('tapTextLabel', 'label', 'tapText', { id: 6, text: '' }),
  ];
  const tap = (n) => ({
    id: 10 * n,
    name: `tapText#${n}`,
    template: 5,
    parent: 2,
    x: 20 * n,
    y: 4,
    life: 1,
    text: `-${n}`,
  });
  const made = { created: [tap(1), tap(2), tap(3)] };
  const probe = (root) => ({
    layers: root.querySelectorAll('.float-layer').length,
    elements: root.querySelectorAll('[data-el^="tapText#"]').length,
    texts: [...root.floatingTexts].map(([name, f]) => [
      name,
      f.text,
      f.parent.dataset.el,
      f.retired,
    ]),
    placed: [...root.floatingTexts.values()].every((f) => f.box.width > 0 && f.box.height > 0),
  });
  const alive = await render(tree, [made], probe);
  assert.deepEqual(alive, {
    layers: 1,
    elements: 0,
    texts: [
      ['tapText#1', '-1', 'row', true],
      ['tapText#2', '-2', 'row', false],
      ['tapText#3', '-3', 'row', false],
    ],
    placed: true,
  });
  // By number or by name.
  const gone = await render(tree, [made, { destroyed: [10, 'tapText#2'] }], probe);
  assert.deepEqual(gone.texts, [['tapText#3', '-3', 'row', false]]);
});

test('a scroll bar scrolls its list, also in the frame that shows the panel', async () => {
  const tree = [
    screen,
    el('panel', 'canvas', 'screen', { style: 'panel', shown: false }),
    el('bar', 'scrollbar', 'panel', { value: 1 }),
    el('list', 'scrollview', 'panel', { style: 'list', vertical: true }),
    ...Array.from({ length: 30 }, (_, i) =>
      el(`row${i}`, 'group', 'list', { style: 'upgrade-row' }),
    ),
  ];
  // The bar's change comes before the panel's in the frame; the list still ends at the bottom.
  const frames = [
    {
      changed: [
        { name: 'bar', value: 0 },
        { name: 'panel', shown: true },
      ],
    },
  ];
  const seen = await render(tree, frames, (root, node) => {
    const list = node('list');
    const room = list.scrollHeight - list.clientHeight;
    return [room > 0, room - list.scrollTop];
  });
  assert.deepEqual(seen, [true, 0]);
});

test('measures an element inside its parent for the core', async () => {
  const tree = [screen, el('box', 'group', 'screen'), el('inner', 'group', 'box')];
  const rect = await page.evaluate(async (tree) => {
    const { Renderer } = await import('/js/renderer.js');
    const renderer = new Renderer(document.getElementById('root'));
    renderer.build(JSON.stringify({ elements: tree }));
    Object.assign(renderer.node('box').style, { padding: '10px', border: '3px solid' });
    Object.assign(renderer.node('inner').style, { margin: '5px 0 0 20px', width: '120px' });
    return renderer.rectOf('inner');
  }, tree);
  assert.deepEqual(rect, { x: 30, y: 15, width: 120 });
});

test('change lists may name elements by number, copies and their descendants too', async () => {
  const tree = [
    { ...screen, id: 1 },
    el('row', 'group', 'screen', { id: 2, style: 'stock-row' }),
    el('bar', 'group', 'screen', { id: 3, style: 'bar' }),
    el('fill', 'image', 'bar', { id: 4, style: 'bar-fill', fill: 0 }),
    el('valueText', 'template', null, { id: 5, style: 'note', active: false }),
    el('valueTextLabel', 'label', 'valueText', { id: 6, style: 'float-label', text: '' }),
  ];
  const made = {
    created: [
      { id: 40, name: 'valueText#3', template: 5, parent: 2, x: 1, y: 2, life: 1, text: '+1' },
    ],
    changed: [
      { id: 41, text: '+2' },
      { id: 4, fill: 0.25 },
    ],
  };
  const seen = await render(tree, [made], (root, node) => ({
    parent: node('valueText#3').parentElement.dataset.el,
    label: node('valueText#3/valueTextLabel').textContent,
    fill: node('fill').barFill.fill,
  }));
  assert.equal(seen.parent, 'row');
  assert.equal(seen.label, '+2');
  assert.equal(seen.fill, 0.25);
  const gone = await render(tree, [made, { destroyed: [40] }], (root, node) => [
    node('valueText#3'),
    node('valueText#3/valueTextLabel'),
  ]);
  assert.deepEqual(gone, [null, null]);
});

test('a frame that changes only bar fills draws them with the next frame, or at once with any other change', async () => {
  const tree = [
    screen,
    el('fill', 'image', 'screen', { style: 'bar-fill', fill: 0 }),
    el('other', 'image', 'screen', { style: 'bar-fill', fill: 0 }),
    el('cash', 'label', 'screen', { text: '$0' }),
  ];
  const fill = (value, name = 'fill') => ({ changed: [{ name, fill: value }] });
  const cases = [
    ['held for one frame', [fill(0.25)], 0],
    ['drawn by the next, empty frame', [fill(0.25), ''], 0.25],
    ['drawn by the next fill, at its value', [fill(0.25), fill(0.5)], 0.5],
    ['drawn with another bar a frame later', [fill(0.25), fill(0.75, 'other')], 0.25],
    [
      'drawn at once beside another change',
      [
        {
          changed: [
            { name: 'fill', fill: 0.25 },
            { name: 'cash', text: '$1' },
          ],
        },
      ],
      0.25,
    ],
    ['drawn at once beside a removal', [{ ...fill(0.25), destroyed: ['cash'] }], 0.25],
  ];
  for (const [name, frames, expected] of cases) {
    const seen = await render(tree, frames, (root, node) => node('fill').barFill.fill);
    assert.equal(seen, expected, name);
  }
});

// Bars are drawn by a worker, or in the page by a browser that cannot hand a canvas to one.
for (const where of ['worker', 'page']) {
  test(`a bar fill is painted across its share of the width once laid out (${where})`, async () => {
    const hidden = where === 'page';
    await page.evaluate((hide) => {
      const proto = HTMLCanvasElement.prototype;
      if (hide) {
        globalThis.savedTransfer = proto.transferControlToOffscreen;
        delete proto.transferControlToOffscreen;
      }
    }, hidden);
    const tree = [
      screen,
      el('bar', 'group', 'screen', { style: 'prod-bar' }),
      el('fill', 'image', 'bar', { style: 'bar-fill bar-outer-fill', fill: 0.5 }),
      el('panel', 'group', 'screen', { shown: false }),
      el('later', 'group', 'panel', { style: 'prod-bar' }),
      el('laterFill', 'image', 'later', { style: 'bar-fill bar-outer-fill', fill: 0 }),
    ];
    // The hidden bar has no size until its panel shows, and gets its fill while still hidden.
    const frames = [
      { changed: [{ name: 'laterFill', fill: 0.25 }] },
      { changed: [{ name: 'panel', shown: true }] },
    ];
    const seen = await render(tree, frames, async (root, node) => {
      // The blank page's root takes no width of its own.
      root.style.width = '200px';
      const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
      await frame();
      await frame();
      const paint = async (name) => {
        const row = await node(name).barFill.paintedRow();
        const width = row.length / 4;
        let painted = 0;
        for (let x = 0; x < width; x++) if (row[4 * x + 3] > 0) painted = x + 1;
        return { share: width > 0 ? painted / width : 0, first: [...row.slice(0, 3)] };
      };
      return [await paint('fill'), await paint('laterFill')];
    });
    assert.ok(Math.abs(seen[0].share - 0.5) < 0.01, `painted ${seen[0].share}`);
    assert.ok(Math.abs(seen[1].share - 0.25) < 0.01, `painted ${seen[1].share}`);
    // The gradient starts from the stylesheet's rust colour.
    const [red, green, blue] = seen[0].first;
    assert.ok(red > green && green > blue, `first pixel ${seen[0].first}`);
    if (hidden) {
      await page.evaluate(() => {
        HTMLCanvasElement.prototype.transferControlToOffscreen = globalThis.savedTransfer;
      });
    }
  });
}
