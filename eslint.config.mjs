// Lint for the page's scripts, its worker scripts, the Node tools beside them, the browser tests
// and the browser benchmark (`./scrapsmith test` runs it; formatting is prettier's job).
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 'latest', sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-unused-vars': ['error', { args: 'after-used', argsIgnorePattern: '^_' }],
      eqeqeq: ['error', 'always', { null: 'ignore' }],
      'no-var': 'error',
      'prefer-const': ['error', { destructuring: 'all' }],
    },
  },
  {
    files: ['hosts/web/js/**/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    files: ['hosts/web/js/paint_worker.js'],
    languageOptions: { globals: globals.worker },
  },
  {
    files: ['hosts/web/sw.js'],
    languageOptions: { globals: globals.serviceworker },
  },
  {
    files: ['hosts/web/*.mjs'],
    languageOptions: { globals: globals.node },
  },
  {
    // Node scripts that also hand functions to the page to run there.
    files: ['tests/e2e/**/*.mjs', 'bench/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
