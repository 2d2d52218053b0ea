// axe-core's checks, run on a page as it is: no violation is allowed, and
// what axe-core leaves to review must be one of the items judged below.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core cannot decide by itself, judged: the rule, the element, and
// why it is fine. A colour-contrast item would name the colours it could not
// find; the page has none since its labels and readouts paint the dialog's
// face behind their text (black on #c0c0c0, 11.5 : 1), as a dialog's static
// texts do, instead of letting the canvas show through.
const JUDGED = [
  { rule: 'label-content-name-mismatch', target: /\.tarvelo-close$/,
    why: 'the close box shows a cross, a symbol, not words that its name "Close" should hold' },
  { rule: 'color-contrast', target: /(^|[ >])(kbd|samp)(:nth-child\(\d+\))?$/,
    reason: /only non-text characters/,
    why: 'the guide\'s keys and readouts that are a symbol alone (the arrow keys, "\u221e"), ' +
         'which axe-core does not measure, are black like all its text, on white (kbd, 21 : 1) ' +
         'or on #eee (samp, 18.1 : 1)' },
];

// Runs axe-core on `page`; returns what fails, as lines, and the number of
// rules that passed.
export async function axeFindings(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(AXE);
  const result = await page.evaluate(async () => {
    const r = await window.axe.run(document, { resultTypes: ['violations', 'incomplete'] });
    const nodes = (item) => item.nodes.map((n) => ({
      target: n.target.join(' '),
      why: [...n.any, ...n.all, ...n.none].map((c) => c.message).join('; '),
    }));
    return {
      passes: r.passes.length,
      violations: r.violations.map((v) => ({ rule: v.id, nodes: nodes(v) })),
      incomplete: r.incomplete.map((v) => ({ rule: v.id, nodes: nodes(v) })),
    };
  });
  const findings = [];
  for (const v of result.violations) {
    for (const n of v.nodes) findings.push(`violation ${v.rule} at ${n.target}: ${n.why}`);
  }
  for (const v of result.incomplete) {
    for (const n of v.nodes) {
      const judged = JUDGED.some((j) => j.rule === v.rule && j.target.test(n.target) &&
                                        (!j.reason || j.reason.test(n.why)));
      if (!judged) findings.push(`to review, not judged: ${v.rule} at ${n.target}: ${n.why}`);
    }
  }
  return { findings, passes: result.passes };
}
