// 角色編號
#ifndef _PLAYERS_H_
#define _PLAYERS_H_

// Unlike the names below, this one has no role_ prefix.
#define MAX_ROLE_COUNT	65535
#define role_測試	0	// 不會出現在地圖上
#define role_邪惡惡鬼	1003
#define role_邪惡蜘蛛	1004
#define role_狂暴蠻兵	1005
#define role_嗜血水怪	1007
#define role_瘋狂石像	1008
#define role_赤焰石像	1010
