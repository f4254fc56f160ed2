<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Made with care for people who sit a lot.</source>
        <translation>为久坐的你用心打造。</translation>
    </message>
    <message>
        <source>Kibu waving</source>
        <extracomment>read by a screen reader: the mascot, Kibu, waving</extracomment>
        <translation>Kibu 在挥手</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>访问网站</translation>
    </message>
    <message>
        <source>Share Kibu</source>
        <translation>分享 Kibu</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Could not open the website</source>
        <translation>无法打开网站</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Could not copy the link</source>
        <translation>无法复制链接</translation>
    </message>
    <message>
        <source>The toolkit of Kibu&apos;s windows, tray and files</source>
        <translation>Kibu 的窗口、托盘和文件所用的工具包</translation>
    </message>
    <message>
        <source>Coroutines for Qt</source>
        <translation>Qt 协程库</translation>
    </message>
    <message>
        <source>JSON for Modern C++</source>
        <translation>现代 C++ 的 JSON 库</translation>
    </message>
    <message>
        <source>The checksum of the stats files</source>
        <translation>统计文件的校验和</translation>
    </message>
    <message>
        <source>The typeface, under the SIL Open Font License</source>
        <translation>界面字体，采用 SIL 开放字体许可证</translation>
    </message>
    <message>
        <source>Kibu is built with these libraries and fonts.</source>
        <translation>Kibu 用到了以下库和字体。</translation>
    </message>
    <message>
        <source>Kibu %1</source>
        <extracomment>%1 is the version text, e.g. &quot;Version 1.4.2 (17)&quot;</extracomment>
        <translation>Kibu %1</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>组件</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Your story with Kibu starts with your first break.</source>
        <translation>你和 Kibu 的故事，从第一次休息开始。</translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>你和 Kibu 已经一起休息了 %n 次，专注了 %1，喝了 %2 水。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>你和 Kibu 已经一起休息了 %n 次，专注了 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Kibu is a small desk companion that reminds you to stretch, rest your eyes and drink water. Everything stays on this computer: no accounts, no tracking.

Thank you for letting it look after you.</source>
        <translation>Kibu 是一个桌面小伙伴，会提醒你伸展身体、让眼睛休息、记得喝水。所有数据都只保存在这台电脑上：没有账户，也没有追踪。

谢谢你让它来照顾你。</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <extracomment>%1 names the licence(s), e.g. &quot;LGPL-3; GPL-2+&quot;</extracomment>
        <translation>许可证：%1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number (1.4.2)</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <extracomment>%1 is the version number (1.4.2), %2 the build number (17)</extracomment>
        <translation>版本 %1（%2）</translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message>
        <source>Kibu break</source>
        <extracomment>Title of the windows that cover the other screens during a break</extracomment>
        <translation>Kibu 休息时间</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n 个动作 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>连续 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Emergency skip used</source>
        <translation>已使用紧急跳过</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>今天还剩 %n 次紧急跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Screen reader name of the break screen</extracomment>
        <translation>休息</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <translation>伸展得真棒！</translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>紧急跳过（剩 %n 次）</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>再点一次即可紧急跳过</translation>
    </message>
    <message>
        <source>Skip locked</source>
        <translation>暂时不能跳过</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <extracomment>%1 is the time until skipping unlocks, as minutes:seconds (4:05)</extracomment>
        <translation>%1 后可跳过</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the break time left, as minutes:seconds (4:05)</extracomment>
        <translation>还剩 %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>%1 is the name of the next exercise</extracomment>
        <translation>下一个：%1</translation>
    </message>
    <message>
        <source>Turn time %1</source>
        <extracomment>Screen reader name of the exercise&apos;s countdown; %1 is minutes:seconds (0:30)</extracomment>
        <translation>本动作剩余 %1</translation>
    </message>
    <message>
        <source>Break time %1 left</source>
        <extracomment>Screen reader name of the break&apos;s countdown; %1 is minutes:seconds (4:05)</extracomment>
        <translation>休息还剩 %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <extracomment>Ends the break now, leaving its remaining exercises</extracomment>
        <translation>跳过剩余部分</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>今天的紧急跳过已用完</translation>
    </message>
</context>
<context>
    <name>CatchUp</name>
    <message>
        <source>You missed a break</source>
        <translation>你错过了一次休息</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>现在伸展</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <extracomment>&quot;It&quot; is the break held back during a call; %1 is minutes:seconds until it starts (0:30)</extracomment>
        <translation>刚才你在忙，我们就先等了等。%1 后开始。</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>%1m</source>
        <extracomment>Focus time under an hour, short; %1 is the minutes (25m)</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Focus time in whole hours, short; %1 is the hours (2h)</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)</extracomment>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>An amount of water in millilitres; %1 is the number (1,250)</extracomment>
        <translation>%1 毫升</translation>
    </message>
    <message>
        <source>%1 L</source>
        <extracomment>An amount of water in litres; %1 is the number (1.5)</extracomment>
        <translation>%1 升</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 that Kibu cannot read. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder and start Kibu again.</source>
        <extracomment>%1 is the problem found (&quot;Unsupported key type.&quot;), %2 the stats file&apos;s path, %3 a byte offset in it</extracomment>
        <translation>%1 数据帧可能已损坏。统计文件 %2 在字节 %3 处有一个 Kibu 无法读取的数据帧。Kibu 没有改动这个文件。如果想让 Kibu 以空白历史启动，请把该文件移出所在文件夹，然后重新启动 Kibu。</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Kibu is already running (another Kibu process has %1 open). Only one Kibu can run at a time.</source>
        <extracomment>%1 is the path of a stats file</extracomment>
        <translation>Kibu 已在运行（另一个 Kibu 进程正在使用 %1）。同一时间只能运行一个 Kibu。</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Unsupported key type.</source>
        <extracomment>Begins the damaged stats file message: a stored key of an unknown kind</extracomment>
        <translation>不支持的键类型。</translation>
    </message>
    <message>
        <source>Unsupported value type.</source>
        <extracomment>Begins the damaged stats file message: a stored value of an unknown kind</extracomment>
        <translation>不支持的值类型。</translation>
    </message>
    <message>
        <source>Unsupported frame layout.</source>
        <extracomment>Begins the damaged stats file message: a record laid out in an unknown way</extracomment>
        <translation>不支持的帧结构。</translation>
    </message>
    <message>
        <source>The stats file %1 is damaged at its start, so Kibu cannot read it. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder (keep it if you want to recover it later) and start Kibu again.</source>
        <extracomment>%1 is the path of the stats file</extracomment>
        <translation>统计文件 %1 的开头已损坏，Kibu 无法读取。Kibu 没有改动这个文件。如果想让 Kibu 以空白历史启动，请把该文件移出所在文件夹（如果以后想恢复数据，请留着它），然后重新启动 Kibu。</translation>
    </message>
    <message>
        <source>Could not repair %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法修复 %1：%2</translation>
    </message>
    <message>
        <source>Could not keep the damaged end of %1 in %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>无法将 %1 损坏的末尾部分保存到 %2：%3</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The box %1 has no integer key left</source>
        <extracomment>%1 is the name of a stats store (&quot;water_entries&quot;)</extracomment>
        <translation>存储箱 %1 已没有可用的整数键</translation>
    </message>
    <message>
        <source>Could not compact box: Unexpected EOF.</source>
        <extracomment>The stats store ended early while it was being tidied up</extracomment>
        <translation>无法压缩存储箱：文件意外结束。</translation>
    </message>
    <message>
        <source>Could not write to the box: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>无法写入存储箱：%1</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>无法将 %1 重命名为 %2：%3</translation>
    </message>
    <message>
        <source>cannot use the preferences file %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a file path, %2 the reason, such as &quot;the folder /home/ana/.config/kibu is not writable&quot;</extracomment>
        <translation>无法使用偏好设置文件 %1：%2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>文件夹 %1 不可写</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 a number of megabytes</extracomment>
        <translation>它大于 %1 MB，远超任何设置文件的大小</translation>
    </message>
    <message>
        <source>it holds JSON that is not an object of settings and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>它包含的 JSON 不是设置对象，且无法移动到 %1</translation>
    </message>
    <message>
        <source>it cannot be parsed and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>它无法解析，且无法移动到 %1</translation>
    </message>
    <message>
        <source>Kibu could not start: %1</source>
        <extracomment>Printed on the terminal; %1 is the reason</extracomment>
        <translation>Kibu 无法启动：%1</translation>
    </message>
    <message>
        <source>Kibu could not start</source>
        <extracomment>The start-up failure dialog&apos;s headline; the reason is shown under it</extracomment>
        <translation>Kibu 无法启动</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path
----------
%1 is a folder path</extracomment>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>cannot write the lock file in %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path</extracomment>
        <translation>无法在 %1 中写入锁文件</translation>
    </message>
    <message>
        <source>Kibu is already running (process %1) but does not answer; end that process and start Kibu again</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a process id</extracomment>
        <translation>Kibu 已在运行（进程 %1），但没有响应；请结束该进程，然后重新启动 Kibu</translation>
    </message>
    <message>
        <source>Kibu is already running but does not answer</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;</extracomment>
        <translation>Kibu 已在运行，但没有响应</translation>
    </message>
    <message>
        <source>cannot listen on %1: the path is too long</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file</extracomment>
        <translation>无法监听 %1：路径太长</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file, %2 the system&apos;s reason</extracomment>
        <translation>无法监听 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>Launch at login could not be read; %1 is a file path, %2 the reason</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <extracomment>Launch at login could not be turned off; %1 is a file path</extracomment>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Launch at login could not be turned on; %1 is a file path, %2 the reason</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <extracomment>the reason shown when an action failed for a cause nobody named</extracomment>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Standing back extension</source>
        <translation>站立后仰</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>双手扶住下背部，轻轻向后仰，保持呼吸。</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>颈部侧倾</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>慢慢把头向两侧倾斜，让耳朵靠近肩膀。</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>绕肩</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>把肩膀向上、向后、再向下转动。</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>扩胸</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>双手在身后交握，挺起胸口。</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>上举伸展</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>双手向上伸直，再轻轻向两侧弯。</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>站立前屈</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>膝盖微弯，让上半身自然下垂。</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>原地踏步</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>抬起膝盖，摆动双臂。</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>远眺放松</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>看向约 6 米外的东西，放松双眼。</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>深呼吸</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>吸气数到四，呼气数到六。</translation>
    </message>
</context>
<context>
    <name>EyeRest</name>
    <message>
        <source>Look at something far away</source>
        <translation>看看远处吧</translation>
    </message>
    <message>
        <source>Thanks! Back to it.</source>
        <translation>谢谢！继续忙吧。</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <extracomment>Screen reader name of the eye-rest card</extracomment>
        <translation>护眼休息</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>剩余秒数</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Ends this eye rest early</extracomment>
        <translation>跳过</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds left of the eye rest, short (20 s)</extracomment>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>HeadsUp</name>
    <message>
        <source>Heads-up</source>
        <extracomment>Screen reader name of the card that announces a coming break</extracomment>
        <translation>提前提醒</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Start now</source>
        <extracomment>Starts the break at once</extracomment>
        <translation>现在开始</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <extracomment>%1 is the time until the break, as minutes:seconds (0:45)</extracomment>
        <translation>%1 后休息</translation>
    </message>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>把这个想法收个尾，我们就一起伸展。</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <extracomment>The companion yawning, a sound rather than a word</extracomment>
        <translation>*哈——欠*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>快到点了……</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>嗯，过了多久了？</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>哦，挺久了。</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>专注得真棒。咖啡可以等一会儿。</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>专注了好久啊……</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>你的肩膀也这么觉得。</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>马上要休息了。</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The settings file held something other than settings, so Kibu started with its default settings. The file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>设置文件里存的不是设置，所以 Kibu 已用默认设置启动。原文件已保存为 %1。</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Kibu started with its default settings. The damaged file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>设置文件无法读取，所以 Kibu 已用默认设置启动。损坏的文件已保存为 %1。</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Find Settings any time in the system tray icon&apos;s menu.</source>
        <translation>随时可以在系统托盘图标的菜单里找到“设置”。</translation>
    </message>
    <message>
        <source>Find Settings any time behind the gear in Kibu&apos;s window. Start Kibu again to bring the window back.</source>
        <translation>随时可以点 Kibu 窗口里的齿轮找到“设置”。重新启动 Kibu 即可让窗口再次出现。</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a focus or reminder length in minutes</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Meet Kibu</source>
        <translation>认识一下 Kibu</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>一个在身边陪你工作的小伙伴，而不是唠叨的工具。</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>你叫什么名字？</translation>
    </message>
    <message>
        <source>Kibu likes greeting friends by name.</source>
        <translation>Kibu 喜欢叫着名字跟朋友打招呼。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>你喜欢一次专注多久？</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>从 50 分钟开始就很好，之后随时可以改。</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>专注时长</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>你希望我多严格？</translation>
    </message>
    <message>
        <source>Break mode</source>
        <translation>休息模式</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Allowed</source>
        <extracomment>the launch-at-login button, before and after the system allowed it</extracomment>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Allowed. %1</source>
        <extracomment>read by a screen reader: %1 is the row&apos;s explanation below</extracomment>
        <translation>已允许。%1</translation>
    </message>
    <message>
        <source>Not allowed. %1</source>
        <translation>未允许。%1</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>喝水与智能暂停</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>两项都可选，随时能在“设置”里更改。</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>喝水提醒</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>我会时不时问你喝了多少，帮你记下来。</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>提醒间隔</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>每日目标</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>护眼休息</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>两次休息之间，花几秒钟望望远处。</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>离开时暂停</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>没有键盘或鼠标操作时停止计时。</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>通话时暂缓休息</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>摄像头或麦克风开着时，不会开始伸展休息。</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <extracomment>a switch: a short warning card before each break</extracomment>
        <translation>提前提醒</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>每次休息前先提醒你一下。</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>一切就绪，%1</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>你的系统不允许此操作。你可以在“设置”里再试一次。</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>这样你一开始工作，我就准备好了。</translation>
    </message>
    <message>
        <source>Sounds good →</source>
        <translation>好的 →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <extracomment>the last card&apos;s button; %1 is the user&apos;s name</extracomment>
        <translation>出发吧，%1！🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Welcome to Kibu</source>
        <translation>欢迎使用 Kibu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Kibu could not save your choices: %1. Please try again.</source>
        <extracomment>%1 is the reason the save failed</extracomment>
        <translation>Kibu 无法保存你的选择：%1。请再试一次。</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>提醒你伸展身体、按时休息。</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>一整天都会提醒你喝水。</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>你离开或开始通话时，自动暂停。</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>记录你的连续天数和统计。</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>轻松</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>任何休息都能随时跳过或稍后再做。</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>适中</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>休息进行一部分后才能跳过。</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>严格</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>不能跳过，每天只有几次紧急跳过。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Break mode</source>
        <translation>休息模式</translation>
    </message>
    <message>
        <source>How strict should your buddy be about breaks?</source>
        <translation>你的小伙伴对休息该有多严格？</translation>
    </message>
    <message>
        <source>switching the break mode</source>
        <translation>切换休息模式</translation>
    </message>
    <message>
        <source>keeping the break mode</source>
        <translation>保留休息模式</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>任何休息都能随时跳过或稍后再做。</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>休息进行一部分后才能跳过。</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>不能跳过，每天只有几次紧急跳过。</translation>
    </message>
    <message>
        <source>saving the break mode</source>
        <translation>保存休息模式</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a share of the break, e.g. &quot;50%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Skip unlocks after</source>
        <translation>完成多少后可跳过</translation>
    </message>
    <message>
        <source>saving when skipping unlocks</source>
        <translation>保存跳过解锁时间</translation>
    </message>
    <message>
        <source>saving the emergency skips</source>
        <translation>保存紧急跳过次数</translation>
    </message>
    <message>
        <source>Emergency skips per day</source>
        <translation>每日紧急跳过次数</translation>
    </message>
    <message>
        <source>You skipped your last %1 breaks. Would %2 mode suit you better?</source>
        <extracomment>%1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium</extracomment>
        <translation>你最近连续跳过了 %1 次休息。%2模式会不会更适合你？</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>button; %1 is a break mode: Easy, Medium or Hard</extracomment>
        <translation>切换到%1模式</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>button; %1 is the current break mode: Easy, Medium or Hard</extracomment>
        <translation>保持%1模式</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <extracomment>%1 is a percentage of the break&apos;s length, followed by the percent sign</extracomment>
        <translation>休息完成 %1% 后可跳过</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>伸展动作</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>这些动作会轮流出现，让休息不再单调。</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>an exercise&apos;s length in seconds, e.g. &quot;30s&quot;</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>saving the exercises</source>
        <translation>保存伸展动作</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>应用行为与外观。</translation>
    </message>
    <message>
        <source>Kibu greets you by name</source>
        <translation>Kibu 会叫着你的名字打招呼</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名字</translation>
    </message>
    <message>
        <source>saving your name</source>
        <translation>保存你的名字</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>changing launch at login</source>
        <translation>更改登录时启动</translation>
    </message>
    <message>
        <source>Show timer in system tray</source>
        <translation>在系统托盘显示计时器</translation>
    </message>
    <message>
        <source>Show the countdown when you hover over the tray icon.</source>
        <translation>鼠标悬停在托盘图标上时显示倒计时。</translation>
    </message>
    <message>
        <source>saving the tray timer</source>
        <translation>保存托盘计时器设置</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>休息开始时播放一声轻柔的提示音。</translation>
    </message>
    <message>
        <source>saving sounds</source>
        <translation>保存声音设置</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>深色</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>appearance: follow the system&apos;s colour theme</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>saving the appearance</source>
        <translation>保存外观设置</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>你的系统不允许此更改。</translation>
    </message>
    <message>
        <source>Start Kibu when you log in.</source>
        <translation>登录系统时自动启动 Kibu。</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>轻松</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>适中</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>严格</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>设置分类</translation>
    </message>
    <message>
        <source>storing launch at login</source>
        <translation>保存登录时启动设置</translation>
    </message>
    <message>
        <source>Kibu could not finish %1: %2</source>
        <extracomment>%1 is what failed, e.g. &quot;saving the break mode&quot;; %2 the reason</extracomment>
        <translation>Kibu 未能%1：%2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a duration in minutes, e.g. &quot;25 min&quot;</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>a settings section in the sidebar</extracomment>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a settings section: water reminders</extracomment>
        <translation>喝水</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>智能暂停</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>你不在或正忙时，小伙伴不会来打扰你。</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>离开时暂停</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>一段时间没有键盘或鼠标操作，就算作一次休息。</translation>
    </message>
    <message>
        <source>saving pause when away</source>
        <translation>保存离开时暂停设置</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>通话时暂缓休息</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>等你通话结束再休息。摄像头或麦克风正在使用，就算作通话。</translation>
    </message>
    <message>
        <source>saving hold during calls</source>
        <translation>保存通话时暂缓设置</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>勿扰</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>关闭此项之前，所有提醒都会静音。</translation>
    </message>
    <message>
        <source>saving the away time</source>
        <translation>保存离开判定时间</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>多久没操作算离开</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>每次伸展休息前专注多久。</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a focus length chip that lets the user type their own number of minutes</extracomment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>专注时长</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>自定义（分钟）</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>unit after the custom focus length field: minutes</extracomment>
        <translation>分钟</translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation>1 到 240</translation>
    </message>
    <message>
        <source>saving the focus length</source>
        <translation>保存专注时长</translation>
    </message>
    <message>
        <source>saving the break length</source>
        <translation>保存休息时长</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>休息时长</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>提前 1 分钟提醒</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>每次休息开始前，轻轻提醒你一下。</translation>
    </message>
    <message>
        <source>saving the heads-up</source>
        <translation>保存提前提醒设置</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <extracomment>a daily goal of breaks; %1 is always 3 or more</extracomment>
        <translation>%1 次休息</translation>
    </message>
    <message>
        <source>saving the daily goal</source>
        <translation>保存每日目标</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>每日休息目标</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>护眼休息</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>两次休息之间，花几秒钟望望远处。</translation>
    </message>
    <message>
        <source>saving eye rests</source>
        <translation>保存护眼休息设置</translation>
    </message>
    <message>
        <source>saving the eye-rest interval</source>
        <translation>保存护眼休息间隔</translation>
    </message>
    <message>
        <source>Rest my eyes every</source>
        <translation>护眼间隔</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>an eye rest&apos;s length in seconds, e.g. &quot;20 s&quot;</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>saving the eye-rest length</source>
        <translation>保存护眼休息时长</translation>
    </message>
    <message>
        <source>Eye rest length</source>
        <translation>护眼时长</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>请输入 1 到 240</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>时不时弹出一张小卡片，问你喝了多少水。</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>喝水提醒</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>仅在计时器运行时提醒。</translation>
    </message>
    <message>
        <source>saving water reminders</source>
        <translation>保存喝水提醒设置</translation>
    </message>
    <message>
        <source>saving the reminder interval</source>
        <translation>保存提醒间隔</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>提醒间隔</translation>
    </message>
    <message>
        <source>saving the water goal</source>
        <translation>保存喝水目标</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>每日目标</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>unit after a water amount field: millilitres</extracomment>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Quick amount %1</source>
        <extracomment>%1 is the number of the quick amount field: 1, 2, 3</extracomment>
        <translation>快捷水量 %1</translation>
    </message>
    <message>
        <source>saving a quick amount</source>
        <translation>保存快捷水量</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>请输入 50 到 2000</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>快捷水量</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>saving the language</source>
        <translation>保存语言设置</translation>
    </message>
    <message>
        <source>Kibu will use this language after a restart</source>
        <translation>Kibu 将在重启后使用此语言</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a folder&apos;s path</extracomment>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a file&apos;s name, %2 the reason</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>a chart&apos;s label under today&apos;s bar, in place of the weekday</extracomment>
        <translation>今天</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>目标达成，你的后背会感谢你！</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>你的后背会感谢你！</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>已连续 %n 天，继续加油！</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>准备好第一次伸展了吗？</translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>%1，准备好第一次伸展了吗？</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>read by a screen reader for one bar: %1 is the day or month, %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water this week</source>
        <translation>本周喝水</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>the water chart&apos;s range: the last seven days</extracomment>
        <translation>周</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>the water chart&apos;s range: this year, month by month</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>Water chart range</source>
        <translation>喝水图表范围</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>今年喝水</translation>
    </message>
    <message>
        <source>Days that met the goal: %1</source>
        <translation>达标天数：%1</translation>
    </message>
    <message>
        <source>No water goal</source>
        <translation>未设喝水目标</translation>
    </message>
    <message>
        <source>Water goal %1</source>
        <translation>喝水目标 %1</translation>
    </message>
    <message>
        <source>Export history to</source>
        <translation>导出历史记录到</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>替换文件？</translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>此文件夹中已有 %1。要替换吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Save your history as CSV files</source>
        <translation>将历史记录保存为 CSV 文件</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>今日休息</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>今日专注</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>当前连续天数</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>今日跳过</translation>
    </message>
    <message>
        <source>Eye rests today</source>
        <translation>今日护眼</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>本周休息</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>今日喝水</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Remove today&apos;s last drink</source>
        <translation>删除今天最后一次喝水记录</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a card&apos;s label, %2 its value</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <extracomment>eye rests skipped today, e.g. &quot;2 skipped&quot;</extracomment>
        <translation>跳过 %1 次</translation>
    </message>
    <message>
        <source>Eye rests today: %1, %2</source>
        <extracomment>read by a screen reader: %1 is how many eye rests were taken, %2 the &quot;%1 skipped&quot; text</extracomment>
        <translation>今日护眼：%1 次，%2</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <extracomment>%1 is this month&apos;s name, e.g. &quot;March streak&quot;</extracomment>
        <translation>%1连续记录</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>涂色的日子表示达成了每日休息目标（%1）。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>water drunk today against the goal, e.g. &quot;1,250 of 2,000 ml&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <extracomment>%1 is the streak&apos;s length, e.g. &quot;3 days&quot;</extracomment>
        <translation>连续喝水达标：%1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <extracomment>water cards today: %1 answered with a drink, %2 skipped</extracomment>
        <translation>已记录 %1 次 · 跳过 %2 次</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <extracomment>the last drink today: %1 is the amount (e.g. &quot;250 ml&quot;), %2 the time (e.g. &quot;14:05&quot;)</extracomment>
        <translation>最近一次：%2 喝了 %1</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>今天还没有记录</translation>
    </message>
    <message>
        <source>Could not undo the drink</source>
        <translation>无法撤销这次喝水记录</translation>
    </message>
    <message>
        <source>History exported</source>
        <translation>历史记录已导出</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason</extracomment>
        <translation>无法导出：%1</translation>
    </message>
</context>
<context>
    <name>StepAway</name>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes, short (90 min)</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Coffee</source>
        <extracomment>a reason to step away, shown on a tile under its length</extracomment>
        <translation>喝咖啡</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>吃午饭</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>散步或办事</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>read by a screen reader for a tile: %1 is its length (e.g. &quot;15 min&quot;), %2 its name (e.g. &quot;Coffee&quot;)</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>去吃午饭、办事还是散步？我们会暂停计时器，等你回来再重新开始。</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>离开多久</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>自定义（分钟）</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>1 到 480</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>button: start stepping away (pauses the timer)</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>暂时离开</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a tile where the user types their own number of minutes</extracomment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>设置分钟数</translation>
    </message>
    <message>
        <source>Enter 1 to 480 minutes</source>
        <translation>请输入 1 到 480 分钟</translation>
    </message>
    <message>
        <source>The timer is stopped, so there is nothing to pause. Start it first.</source>
        <translation>计时器已停止，没有可暂停的。请先启动它。</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>好好休息吧！</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>你回来后，计时器会重新开始。</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>我提前回来了</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>the captions under the timer&apos;s clock, e.g. &quot;24:59 until your next break&quot;</extracomment>
        <translation>未开始</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>距离下次休息</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>休息已暂缓</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>距离推迟的休息</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>欢迎回来</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>已暂停，无操作</translation>
    </message>
    <message>
        <source>away</source>
        <translation>离开中</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>伸展得真棒！</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>伸展休息</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>休息待开始</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <extracomment>the current break mode (how strict breaks are)</extracomment>
        <translation>轻松模式</translation>
    </message>
    <message>
        <source>Medium mode</source>
        <translation>适中模式</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>严格模式</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a label such as &quot;Breaks today&quot;, %2 its value</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the timer&apos;s main button</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>现在休息</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>暂时离开</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>今日休息</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>a label under today&apos;s focus time, e.g. &quot;5h 20m&quot;</extracomment>
        <translation>专注</translation>
    </message>
    <message>
        <source>Day streak</source>
        <extracomment>a label under a number of days in a row</extracomment>
        <translation>连续天数</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a label under the water drunk today, e.g. &quot;1.5 L&quot;</extracomment>
        <translation>喝水</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>%1，准备好就开始吧</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>a button that opens a menu of more actions</extracomment>
        <translation>更多</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>关于 Kibu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>On hold</source>
        <extracomment>Tray title while the break waits for the end of a call or of typing</extracomment>
        <translation>暂缓中</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <extracomment>Tray title; %1 is the snooze time left, as minutes:seconds (4:05)</extracomment>
        <translation>已推迟 %1</translation>
    </message>
    <message>
        <source>Hi!</source>
        <extracomment>Tray title when the user is back from an absence</extracomment>
        <translation>嗨！</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Tray title: the timer is paused</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Away %1</source>
        <extracomment>Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)</extracomment>
        <translation>离开 %1</translation>
    </message>
    <message>
        <source>Done!</source>
        <extracomment>Tray title: the break is over</extracomment>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Tray title during a break (a noun)</extracomment>
        <translation>休息</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <extracomment>Tray title: a missed break is offered again</extracomment>
        <translation>伸展一下？</translation>
    </message>
    <message>
        <source>DND</source>
        <extracomment>Tray title while Do Not Disturb is on: short for &quot;Do Not Disturb&quot;</extracomment>
        <translation>勿扰</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <extracomment>Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)</extracomment>
        <translation>%1 · 勿扰</translation>
    </message>
    <message>
        <source>Kibu · %1</source>
        <extracomment>The tray icon&apos;s tooltip; %1 is the tray title (&quot;4:05&quot;, &quot;Paused&quot;)</extracomment>
        <translation>Kibu · %1</translation>
    </message>
    <message>
        <source>Step away</source>
        <extracomment>Submenu: leave the desk for a while, the timer waits</extracomment>
        <translation>暂时离开</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Step away for this long</extracomment>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Step away for a time the user types in</extracomment>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>勿扰</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops the focus timer</extracomment>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the focus timer</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Resumes the paused focus timer</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Pauses the focus timer</extracomment>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>现在休息</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>关于 Kibu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>Opens the statistics screen</extracomment>
        <translation>统计</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <source>ml</source>
        <extracomment>Unit after the typed amount: millilitres</extracomment>
        <translation>毫升</translation>
    </message>
    <message>
        <source>Amount in ml</source>
        <translation>水量（毫升）</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed amount of water as a drink</extracomment>
        <translation>添加</translation>
    </message>
    <message>
        <source>Could not save that drink. Please try again.</source>
        <translation>无法保存这次喝水记录，请再试一次。</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Opens a field to type another amount of water than the preset ones</extracomment>
        <translation>其他</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>先跳过</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>Water drunk today against the day&apos;s goal: %1 is a number (1,250), %2 an amount with its unit (2,000 ml)</extracomment>
        <translation>今天 %1 / %2</translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message>
        <source>a moment</source>
        <extracomment>How long the user was away, less than a minute; fills &quot;You were away for %1, ...&quot;</extracomment>
        <translation>一小会儿</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long the user was away; fills &quot;You were away for %1, ...&quot;. English: &quot;1 minute&quot; / &quot;%n minutes&quot;</extracomment>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>欢迎回来！</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <extracomment>{name} is the user&apos;s name; keep it as it is</extracomment>
        <translation>欢迎回来，{name}！</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>先不了</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <extracomment>%1 is how long the user was away: &quot;a moment&quot; or &quot;%n minutes&quot;</extracomment>
        <translation>你离开了%1，所以我们暂停了计时器，并把这段时间算作一次休息。</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Time for some water?</source>
        <extracomment>the water card&apos;s question</extracomment>
        <translation>该喝点水了吧？</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <extracomment>the water card&apos;s question to a user with a name: keep {name} as it is, it becomes the name</extracomment>
        <translation>{name}，该喝点水了吧？</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <extracomment>said when a break is done</extracomment>
        <translation>伸展得真棒！</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <extracomment>said to a user with a name when a break is done: keep {name} as it is, it becomes the name</extracomment>
        <translation>伸展得真棒，{name}！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
