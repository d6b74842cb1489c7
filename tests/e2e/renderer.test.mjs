// The renderer on its own, fed element trees and changes by hand in a blank page: it must draw
// exactly what the JSON says, and treat every text as text.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchBrowser, startSite } from './harness.mjs';

let site;
let browser;
let page;

before(async () => {
  site = await startSite();
  browser = await launchBrowser();
  page = await browser.newPage();
  // A page of the site's origin with the stylesheet and no game, so the renderer can be imported.
  await page.route(`${site.url}blank.html`, (route) =>
    route.fulfill({ contentType: 'text/html', body: '<!doctype html><link rel="stylesheet" href="/style.css"><main id="root"></main>' }),
  );
  await page.goto(`${site.url}blank.html`);
});

after(async () => {
  await browser?.close();
  await site?.close();
});

// Builds `tree`, applies each of `frames` in turn, and returns what `probe` reads from the page.
function render(tree, frames, probe) {
  return page.evaluate(
    async ([tree, frames, probe]) => {
      const { Renderer } = await import('/js/renderer.js');
      const root = document.getElementById('root');
      const renderer = new Renderer(root);
      renderer.build(JSON.stringify({ elements: tree }));
      for (const frame of frames) renderer.apply(typeof frame === 'string' ? frame : JSON.stringify(frame));
      const node = (name) => root.querySelector(`[data-el="${CSS.escape(name)}"]`);
      return new Function('root', 'node', `return (${probe})(root, node);`)(root, node);
    },
    [tree, frames, probe.toString()],
  );
}

const screen = { name: 'screen', kind: 'group', parent: null, style: 'screen', active: true };

test('builds nodes in tree order with their kind, name, classes and flags', async () => {
  const tree = [
    screen,
    { name: 'panel', kind: 'canvas', parent: 'screen', style: 'panel', active: true, shown: false },
    { name: 'ok', kind: 'button', parent: 'panel', style: 'btn btn-primary', color: [1, 0.5, 0, 1], active: true },
    { name: 'okLabel', kind: 'label', parent: 'ok', style: 'btn-label', text: 'OK', color: [1, 1, 1, 1], active: false },
    { name: 'bar', kind: 'image', parent: 'screen', style: 'bar-fill', fill: 0.25, active: true },
    { name: 'list', kind: 'scrollview', parent: 'screen', style: '', vertical: false, active: true },
  ];
  const seen = await render(tree, [], (root, node) => ({
    order: [...root.querySelectorAll('[data-el]')].map((n) => `${n.parentElement.dataset.el ?? '-'}>${n.dataset.el}`),
    button: [node('ok').tagName, node('ok').type, node('ok').className, node('ok').style.getPropertyValue('--tint')],
    flags: [node('panel').dataset.shown, node('okLabel').dataset.active, node('list').dataset.vertical, node('screen').dataset.active],
    fill: node('bar').style.getPropertyValue('--fill'),
    kinds: [...root.querySelectorAll('[data-el]')].map((n) => n.dataset.kind),
  }));
  assert.deepEqual(seen.order, ['->screen', 'screen>panel', 'panel>ok', 'ok>okLabel', 'screen>bar', 'screen>list']);
  assert.deepEqual(seen.button, ['BUTTON', 'button', 'btn btn-primary', 'rgb(255 128 0 / 1)']);
  assert.deepEqual(seen.flags, ['false', 'false', 'false', undefined]);
  assert.equal(seen.fill, '0.25');
  assert.deepEqual(seen.kinds, ['group', 'canvas', 'button', 'label', 'image', 'scrollview']);
});

test('label texts are text: size tags become spans, everything else is escaped', async () => {
  const cases = [
    ['plain', 'Cash: $1,000.00', 'Cash: $1,000.00', []],
    ['markup', '<b>bold</b> & <img src=x onerror=alert(1)>', '<b>bold</b> & <img src=x onerror=alert(1)>', []],
    ['size', 'Level <size=15>3 / 10</size>!', 'Level 3 / 10!', ['15:3 / 10']],
    ['nested', '<size=20>a<size=12>b</size>c</size>', 'abc', ['20:abc', '12:b']],
    ['unclosed', '<size=9>tail', 'tail', ['9:tail']],
    ['stray close', 'a</size>b', 'a</size>b', []],
    ['not a size', '<size=big>x</size>', '<size=big>x</size>', []],
    ['lines', 'one\ntwo', 'one\ntwo', []],
  ];
  const tree = [screen, ...cases.map(([name, text]) => ({ name, kind: 'label', parent: 'screen', style: '', text, active: true }))];
  const seen = await render(tree, [], (root, node) =>
    [...root.querySelectorAll('[data-kind="label"]')].map((n) => ({
      text: n.textContent,
      elements: n.querySelectorAll('*:not(.rich-size)').length,
      spans: [...n.querySelectorAll('.rich-size')].map((s) => `${s.style.fontSize.match(/\* (\d+)/)[1]}:${s.textContent}`),
    })),
  );
  cases.forEach(([name, , text, spans], i) => {
    assert.deepEqual(seen[i], { text, elements: 0, spans }, name);
  });
});

test('patches only what a frame names, and an empty frame changes nothing', async () => {
  const tree = [
    screen,
    { name: 'cash', kind: 'label', parent: 'screen', style: 'cash', text: '$0', color: [1, 1, 1, 1], active: true },
    { name: 'warn', kind: 'label', parent: 'screen', style: '', text: 'x', color: [1, 1, 1, 1], active: true },
    { name: 'auto', kind: 'button', parent: 'screen', style: 'btn', color: [1, 1, 1, 1], active: true },
    { name: 'fill', kind: 'image', parent: 'screen', style: 'bar-fill', fill: 0, active: true },
    { name: 'panel', kind: 'canvas', parent: 'screen', style: 'panel', active: true, shown: false },
  ];
  const frames = [
    { changed: [{ name: 'cash', text: '$5' }, { name: 'fill', fill: 0.5 }, { name: 'panel', shown: true }] },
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
    fill: node('fill').style.getPropertyValue('--fill'),
    panel: node('panel').dataset.shown,
  }));
  assert.deepEqual(seen.cash, ['$5', 'false', '']);
  assert.equal(seen.warn, 'rgb(255, 148, 148)');
  assert.equal(seen.tint, 'rgb(143 255 153 / 1)');
  assert.equal(seen.fill, '0.5');
  assert.equal(seen.panel, undefined);
});

test('floating copies are clones of their template placed in the parent, then removed', async () => {
  const tree = [
    screen,
    { name: 'row', kind: 'group', parent: 'screen', style: 'stock-row', active: true },
    { name: 'valueText', kind: 'template', parent: null, style: 'float float-gain', active: false },
    { name: 'valueTextLabel', kind: 'label', parent: 'valueText', style: 'float-label', text: '', active: true },
  ];
  const created = {
    created: [{ name: 'valueText#7', template: 'valueText', parent: 'row', x: 12.5, y: 40, life: 1.5, text: '+7' }],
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
    classes: 'float float-gain floating',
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

test('measures an element inside its parent for the core', async () => {
  const tree = [
    screen,
    { name: 'box', kind: 'group', parent: 'screen', style: '', active: true },
    { name: 'inner', kind: 'group', parent: 'box', style: '', active: true },
  ];
  const rect = await page.evaluate(async (tree) => {
    const { Renderer } = await import('/js/renderer.js');
    const root = document.getElementById('root');
    const renderer = new Renderer(root);
    renderer.build(JSON.stringify({ elements: tree }));
    Object.assign(renderer.node('box').style, { position: 'relative', padding: '10px', border: '3px solid', width: '300px' });
    Object.assign(renderer.node('inner').style, { marginLeft: '20px', marginTop: '5px', width: '120px', height: '10px' });
    return renderer.rectOf('inner');
  }, tree);
  assert.deepEqual(rect, { x: 30, y: 15, width: 120 });
});
